/*
 * Builds a day with two vampires and then a bride in a handmade dress. The vampires bring their
 * own dusk: a component on the bride's root blends the hall's light by her position, and bats
 * flutter around both of them. Their small talk is an arrival event with two choices, and its
 * gestures, sounds and props are timed from the moment a line's bubble appears. The second
 * couple's bride gets the cloth component and its fabrics.
 */
#include "content/cast/stories/DressBride.h"
#include "content/cast/stories/Vampires.h"
#include "content/ceremony/Hall.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Fabrics.h"
#include "content/props/Spooky.h"
#include "engine/render/Lighting.h"
#include "game/ceremony/special/VampireCoupleEvent.h"
#include "game/minigames/craft/dress/SaveCloth.h"

namespace vow {
namespace {

/// The hall grows dusky as its object comes near the desk, and bright again as it leaves.
class Dusk : public Component {
 public:
  // The light is copied into day_ once, and each blend starts from that copy. Blending from the
  // current light instead would darken the hall a little more with every frame.
  explicit Dusk(Lighting& lighting) : lighting_(lighting), day_(lighting) {}

 private:
  // The share follows the distance of the object's position from the origin: full dusk at 0.6 or
  // nearer, plain day from 2.2 outwards, and half of each at 1.4.
  void OnUpdate() override { Dim(1 - SmoothStep(0.6f, 2.2f, glm::length(GetObject().Position()))); }
  void OnDisable() override {
    // Puts the daylight back if the object is switched off while near the desk. The check covers a
    // lighting object that has gone first.
    if (lighting_) Dim(0);
  }

  void Dim(float share) {
    lighting_->sky = Lerp(day_.sky, Color(0.72f, 0.67f, 0.92f), share);
    lighting_->ground = Lerp(day_.ground, Color(0.7f, 0.54f, 0.78f), share);
    lighting_->haze = Lerp(day_.haze, Color(0x3A2484, 0.6f), share);
    lighting_->hazeStart = Lerp(day_.hazeStart, 3.8f, share);
    lighting_->hazeEnd = Lerp(day_.hazeEnd, 9.f, share);
  }

  Ref<Lighting> lighting_;
  Light day_;
};

/// It flutters about `place`, and looks the way its owner does.
void AddBat(Object& owner, Vec3 place, float period) {
  // The path and the wings have separate animators, so each loops at its own length. With a period
  // of 0.8 the path takes 2.4 and a wingbeat 0.32. Both clips end on the key they began with, so
  // the loop has no jump.
  Object& roost = owner.AddChild("roost", place, {0, 180, 0});
  Object& bat = AddModel(roost, "bat", props::BatBody);
  roost.Add<Animator>()
      .Add("Idle")
      .Move(bat,
            {{0, {-0.1f, 0, 0}}, {period, {0, 0.12f, 0}}, {2 * period, {0.1f, -0.03f, 0}}, {3 * period, {-0.1f, 0, 0}}})
      .Loop();
  Clip& flap = bat.Add<Animator>().Add("Idle").Loop();
  // The second wing is the same model turned by 180 degrees, which puts it on the other side of
  // the body.
  for (const float yaw : {0.f, 180.f}) {
    const Vec3 up(0, yaw, 35), down(0, yaw, -30);
    flap.Turn(AddModel(bat, "bat wing", props::BatWing), {{0, up}, {period / 5, down}, {period / 2.5f, up}});
  }
}

/// Runs `action` that many seconds into the line.
void During(Object& bubble, Object& parent, float seconds, Action action) {
  // The action sits on a small timeline that is shown with the bubble, so the seconds count from
  // the start of the line and not from the start of the scene.
  Timeline& business = AddCutScene(parent, "business");
  business.clip.At(seconds, std::move(action));
  ShowWith(bubble, business.GetObject());
}

void AddSmallTalk(const Hall& hall, const Couple& couple) {
  using Talk = VampireCoupleEvent;
  const Actor &count = couple.man, &vesper = couple.woman;
  Object& scripts = couple.scripts;
  Object& onCount = AddCloseUp(scripts, kGroomX);
  Object& onVesper = AddCloseUp(scripts, -kGroomX);
  Object& juice = AddModel(AddUprightGrip(count, Side::Right), "tomato juice", props::TomatoJuice);
  juice.Hide();
  // The glass counts as gripped from the start although it is hidden; a later line shows it.
  count.body->gripped[int(Side::Right)] = juice;
  AddEffect(juice, effect::SparkleBurst(), {}, 0.4f);

  auto& talk = couple.OnArrival<Talk>();
  WhenShown(talk.GetObject(), InOrder({Sounding(sfx::Thunder()), Reacting(hall.guests, Reaction::Gasp)}));
  talk.manAnim = count.animator;
  talk.manSource = count.source;
  talk.womanAnim = vesper.animator;
  talk.womanSource = vesper.source;

  Script(vesper, "Good evening! Do forgive us, we brought our own night. 🌙", VampireCoupleEvent::kWoman1Seconds,
         talk.womanBubble1, talk.womanSound1);
  ShowWith(
      Script(count, "What a lovely neck. May I?", VampireCoupleEvent::kMan1Seconds, talk.manBubble1, talk.manSound1),
      onCount);
  talk.talkUI1 = AddChoice(
      scripts, "He is licking his fangs...",
      {{"No more blood!", Call(talk, &Talk::NoBloodAnymore)}, {"You can try!", Call(talk, &Talk::YouCanTry)}});

  Object& diet =
      Script(count, "Fine. Tomato juice it is. 🍅", VampireCoupleEvent::kMan2Seconds, talk.manBubble2, talk.manSound2);
  // Two separate timelines hang on this one line: the juice appears at 0.5 and Vesper claps at
  // 1.5.
  During(diet, scripts, 0.5f, InOrder({Showing(juice), Sounding(sfx::Pop()), Gesturing(count.animator, "Give")}));
  During(diet, scripts, 1.5f, Gesturing(vesper.animator, "Clap"));

  ShowWith(Script(vesper, "Darling, no! She had garlic bread!", VampireCoupleEvent::kWoman2Seconds, talk.womanBubble2,
                  talk.womanSound2),
           onVesper);
  During(Script(count, "GARLIC?! Eek! 😱", VampireCoupleEvent::kMan3Seconds, talk.manBubble3, talk.manSound3), scripts,
         0.1f, InOrder({Gesturing(count.animator, "Coward"), Reacting(hall.guests, Reaction::Laugh)}));

  talk.talkUI2 = AddChoice(scripts, "They seem harmless...",
                           {{"How old are you?", Call(talk, &Talk::HowOldAreYou)},
                            {"You're both spooky!", Call(talk, &Talk::YouBothAreFreak)}});

  Object& age = Script(vesper, "Only 309. We've dated for two centuries. Too soon?", VampireCoupleEvent::kWoman3Seconds,
                       talk.womanBubble3, talk.womanSound3);
  // This line and the thanks below both put the juice away, since either one may follow the scene
  // in which it was handed out.
  WhenShown(age, InOrder({Hiding(juice), Gesturing(count.animator, "Shy")}));
  Object& thanks = Script(count, "Why, thank you! We practised all night. 🦇", VampireCoupleEvent::kMan4Seconds,
                          talk.manBubble4, talk.manSound4);
  WhenShown(thanks, Hiding(juice));
  During(thanks, scripts, 2,
         InOrder({Gesturing(count.animator, "Bow"), Gesturing(vesper.animator, "Evil"), Sounding(sfx::Thunder())}));
}

}  // namespace

/// Two harmless vampires, and then the bride whose dress was sewn the day before.
void VampireDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);

  const Couple vampires = hall.AddCouple(cast::Vampires());
  // Vesper carries the dusk, so it is her distance and not the Count's that dims the hall. The
  // hall's set must contain a Lighting, because the search result is dereferenced at once.
  vampires.woman.root->Add<Dusk>(*hall.set.root->FindInChildren<Lighting>());
  AddBat(*vampires.woman.root, {0.15f, 1.85f, 0.1f}, 0.8f);
  // Different periods, 0.8, 1 and 0.9, keep the three bats from moving in step.
  AddBat(*vampires.man.root, {-0.15f, 2, 0.1f}, 1);
  AddBat(*vampires.man.root, {0.35f, 2.3f, 0}, 0.9f);
  AddSmallTalk(hall, vampires);

  const Actor dottie = hall.AddCouple(cast::DressCouple()).woman;
  SupplyFabrics(dottie.root->Add<SaveCloth>(), dottie);
}

}  // namespace vow
