/*
 * Sets up a check of grooms' identity cards: one close-up with its verdict buttons for the day,
 * then a card, an arrest scene and a request button for each couple. The close-up comes first,
 * because every card holder registers with the controller it returns. Asking for a card starts the
 * check and the scene that brings the card out; Arrest or Pass then puts the card away and passes
 * the verdict to the controller.
 */
#include "content/ceremony/special/CardCheck.h"

#include "content/ceremony/CutScenes.h"
#include "content/ceremony/special/Arrest.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/props/IdentityCard.h"
#include "game/ceremony/special/IDControlLevel.h"

namespace vow {
namespace {

constexpr float kCardWidth = 0.34f;

Object& AddCard(Object& hand, const Identity& identity, const std::string& bearer) {
  Object& card = AddIdentityCard(hand, {identity.holder, identity.age, identity.forged, bearer}, kCardWidth);
  card.tag = IDControlLevel::kCardTag;
  card.Hide();
  return card;
}

}  // namespace

IDControlLevel& AddCardCheck(const Day& day) {
  auto& check = day.level.Add<IDControlLevel>();
  // The card's pose is a child of this camera, so it keeps its place in the view wherever the
  // camera is put.
  check.cardCam = AddHiddenCamera(day.level, "card camera", {0.28f, 1.85f, -2.5f}, {0.3f, 1.05f, 0}, 52, 1);
  // Under the groom's face, so that the two can be compared.
  check.cardPose = check.cardCam->AddChild("card pose", {0, -0.11f, 0.7f});

  check.info = AddBanner(AddScreen(day.level, "card banner"), "Tap his card.\nIs that really him?");
  check.info->Hide();
  // Runs ahead of the verdict in both buttons and looks up the selected card only when tapped, as
  // the buttons serve every couple. Keeping that card in a local lets the tween hide the same one
  // when it ends, 0.45 s after the tap.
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

// Call once per couple, in queue order: each call adds one entry to the hint, forgery and arrest
// lists, so an index means the same couple in all three.
void AddCardHolder(const Hall& hall, IDControlLevel& check, const CoupleProfile& profile, const Identity& identity) {
  const Couple couple = hall.AddCouple(profile);
  Object& grip = AddUprightGrip(couple.man, Side::Right);
  // Marks where the card rests in the hand, apart from the card itself, so the place remains known
  // while the card is away from it.
  Object& held = grip.AddChild("card in hand", {0, 0.1f, 0.07f}, {0, 180, 0});
  Object& card = AddCard(grip, identity, profile.man.person.name);
  card.PlaceAt(held);
  Object& hint = AddHint(AddScreen(couple.ArrivalObject(), "card hint"), {.target = card, .at = {60, -50}});
  hint.Hide();
  check.cardTutorials.emplace_back(hint);
  check.arrest.push_back(identity.forged);
  // Built for genuine cards too, which keeps the lists the same length.
  check.arrestTimelines.emplace_back(AddArrest(hall, couple, identity.onArrest));

  Timeline& showing = AddCutScene(couple.scripts, "showing the card");
  AddRemark(showing, 0.3f, 3, couple.man.Say(identity.onShowing, 2.5f));
  showing.clip.At(0.6f, InOrder({Showing(card), Sounding(sfx::Page())}));
  // The controller is shared, so this groom's hand must be set before the check begins.
  const Action ask = [link = Ref(check), place = Ref(held)] {
    link->handCardTransform = place;
    link->CheckID();
  };
  couple.OnArrival<IDLevelCouple>().button =
      AddChoice(couple.scripts, "",
                {{"Your card, please", InOrder({ask, Showing(showing.GetObject())}), hue::kBlue, Emoji{"🔍"}}});
}

}  // namespace vow
