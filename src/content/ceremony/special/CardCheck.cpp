#include "content/ceremony/special/CardCheck.h"

#include "content/ceremony/CutScenes.h"
#include "content/ceremony/special/Arrest.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "engine/physics/Collider.h"
#include "game/ceremony/special/IDControlLevel.h"

namespace vow {
namespace {

constexpr Vec2 kCardUnits{900, 570};
constexpr float kCardWidth = 0.34f;

/// The forger's handiwork: a moustache in marker pen, and a strip of tape with his name.
void Forge(Object& face, Object& photo, const std::string& name) {
  for (const float side : {-1.f, 1.f}) {
    AddImage(photo, "scribble", style::Flat(0x2C2436, style::kRound), AtCentre(side * 30, -82, {68, 18}))
        .GetObject()
        .SetLocalEuler({0, 0, side * -16});
  }
  Object& tape = AddImage(face, "tape", style::Flat(0xFFE27A, 4), AtCentre(215, -22, {370, 84})).GetObject();
  tape.SetLocalEuler({0, 0, 6});
  AddLabel(tape, "I mean " + name, Filling(Vec2(8)), 50, hue::kRed.lip);
}

Object& AddCard(Object& hand, const Identity& identity, const std::string& bearer) {
  Object& card = hand.AddChild("identity card");
  card.tag = IDControlLevel::kCardTag;
  AddBoxCollider(card, {kCardWidth * 1.2f, kCardWidth * 0.9f, 0.02f}).AsTrigger();
  Object& face = AddWorldCanvas(card, "print", kCardUnits, kCardWidth);
  AddImage(face, "plastic", style::Card(48, hue::kBlue.bottom));
  Object& band = AddImage(face, "band", style::Chip(hue::kBlue, 32), AtTop(0, 80, {850, 110})).GetObject();
  AddTitle(band, "IDENTITY CARD", Filling(Vec2(8)), 66, hue::kBlue);
  Object& photo = AddImage(face, "photo", style::Well(hue::kTeal, 20), AtCentre(-240, -62, Vec2(360))).GetObject();
  AddImage(photo, "holder", PortraitOf(card, identity.holder, Framing::Face));
  AddLabel(face, identity.holder.name, AtCentre(190, 70, {470, 110}), 74);
  AddLabel(face, "Age " + std::to_string(identity.age), AtCentre(130, -160, {340, 90}), 68, hue::kBlue.lip);
  AddImage(face, "seal", Emoji{identity.forged ? "🧶" : "🏛"}, AtCentre(355, -185, Vec2(110)));
  if (identity.forged) Forge(face, photo, bearer);
  card.Hide();
  return card;
}

}  // namespace

IDControlLevel& AddCardCheck(const Day& day) {
  auto& check = day.level.Add<IDControlLevel>();
  check.cardCam = AddHiddenCamera(day.level, "card camera", {0.28f, 1.85f, -2.5f}, {0.3f, 1.05f, 0}, 52, 1);
  // Under the groom's face, so that the two can be compared.
  check.cardPose = check.cardCam->AddChild("card pose", {0, -0.11f, 0.7f});

  check.info = AddBanner(AddScreen(day.level, "card banner"), "Tap his card.\nIs that really him?");
  check.info->Hide();
  const Action pocket = [link = Ref(check)] {
    const Ref<Object> card = link->selectedObject;
    tween::Scale(*card, 0.05f, 0.25f).Delay(0.2f).OnComplete(*card, Hiding(card));
  };
  check.CardUI =
      AddChoice(day.level, "",
                {{"Arrest", InOrder({pocket, Call(check, &IDControlLevel::Arrest)}), hue::kRed, Emoji{"🚨"}},
                 {"Pass", InOrder({pocket, Call(check, &IDControlLevel::Pass)}), hue::kGreen, icon::Tick()}});
  WhenShown(*check.CardUI, Hiding(check.info));
  return check;
}

void AddCardHolder(const Hall& hall, IDControlLevel& check, const CoupleProfile& profile, const Identity& identity) {
  const Couple couple = hall.AddCouple(profile);
  Object& grip = AddUprightGrip(couple.man, Side::Right);
  Object& held = grip.AddChild("card in hand", {0, 0.1f, 0.07f}, {0, 180, 0});
  Object& card = AddCard(grip, identity, profile.man.person.name);
  card.PlaceAt(held);
  Object& hint = AddHint(AddScreen(couple.ArrivalObject(), "card hint"), {.target = card, .at = {60, -50}});
  hint.Hide();
  check.cardTutorials.emplace_back(hint);
  check.arrest.push_back(identity.forged);
  check.arrestTimelines.emplace_back(AddArrest(hall, couple, identity.onArrest));

  Timeline& showing = AddCutScene(couple.scripts, "showing the card");
  AddRemark(showing, 0.3f, 3, couple.man.Say(identity.onShowing, 2.5f));
  showing.clip.At(0.6f, InOrder({Showing(card), Sounding(sfx::Page())}));
  const Action ask = [link = Ref(check), place = Ref(held)] {
    link->handCardTransform = place;
    link->CheckID();
  };
  couple.OnArrival<IDLevelCouple>().button =
      AddChoice(couple.scripts, "",
                {{"Your card, please", InOrder({ask, Showing(showing.GetObject())}), hue::kBlue, Emoji{"🔍"}}});
}

}  // namespace vow
