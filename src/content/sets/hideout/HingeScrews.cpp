/*
 * Fits the door's hinges with a chain of screws to be held and turned out one after another.
 * EscapeMafia_Screw keeps the state of each, and ScrewThread reads it each frame to slide the
 * screw out, fill the bar they share and throw the screw clear at the end. ScrewdriverHand follows
 * whichever screwdriver is shown. AddHingeScrews links the screws from the top down and leaves
 * them all disabled.
 */
#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/hideout/Hideout.h"
#include "content/sets/hideout/HideoutShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Visibility.h"

namespace vow {
namespace {

using hideout::kScrewHoles;
using hideout::kScrewLength;

// Both the starting value of each screw's timer and the divisor for its progress, so the two have
// to stay the same.
constexpr float kHoldSeconds = 1.6f;
constexpr float kScrewdriverScale = 0.9f;

/// Draws a screw out of its hole as it is turned, flicks it clear at the end, and lets it ring on the floor.
class ScrewThread : public Behaviour {
 public:
  Ref<EscapeMafia_Screw> screw;
  Vec3 hole{0};
  Ref<Image> progress;  ///< Of all the screws together.
  int index = 0;
  Ref<AudioSource> clink;
  Ref<Object> sparkle;

 private:
  void OnUpdate() override {
    // The bar is shared, so only the screw at work may write to it.
    if (!screw->IsEnabled()) return;
    // With 0.4 seconds left this is 0.75: the second screw is then 0.1275 out of its hole, and the
    // bar stands at (1 + 0.75) / 3, about 0.58.
    const float out = Clamp01(1 - screw->rotateTimer / kHoldSeconds);
    progress->GetObject().Parent()->SetActive(!(screw->lastOne && screw->isDone));
    progress->fillAmount = (float(index) + out) / float(kScrewHoles.size());
    GetObject().SetLocalPosition(hole - kForward * (kScrewLength * out));
    if (!screw->isDone) {
      // A finger that has stayed down since the screw before made no press to start the sound.
      if (LevelPointer().held && screw->source && !screw->source->IsPlaying()) screw->source->Play();
      return;
    }

    auto& body = GetObject().Get<Rigidbody>();
    body.velocity = {-0.45f, 0.6f, -0.3f};
    body.angularVelocity = {-6, 2, 0};
    clink->PlayOneShot(sfx::Pop());
    sparkle->Show();
    // Ends the updates, so that the throw and the sparkle happen once.
    SetEnabled(false);
  }

  void OnCollisionEnter(const Collision& /*collision*/) override {
    // Contacts before the screw is out make no sound, and a bounce does not restart a clink that
    // is still ringing.
    if (screw->isDone && !clink->IsPlaying()) clink->Play();
  }
};

/// Keeps a figure's fist round whichever screwdriver is out, and lets go as the last one shrinks away.
class ScrewdriverHand : public Component {
 public:
  Objects screwdrivers;

 private:
  void OnUpdate() override {
    auto& poser = GetObject().Get<Poser>();
    for (const Ref<Object>& screwdriver : screwdrivers) {
      if (!screwdriver->IsShown()) continue;
      poser.reachPoint = screwdriver->ToWorld({0, 0.33f, 0});
      // Follows the shrinking, so at half size the reach is 0.5. Once no screwdriver is shown the
      // last value stays, so the hand is let go only by a scale that falls to zero first.
      poser.reaching = Clamp01(screwdriver->LocalScale().y / kScrewdriverScale);
    }
  }
};

}  // namespace

std::vector<Ref<EscapeMafia_Screw>> AddHingeScrews(const Hideout& hideout, Object& level, const Figure& worker) {
  Object& screen = AddScreen(level, "screw screen");
  const Bar bar = AddBar(screen, "loosened", AtTop(30, 340, {700, 84}), hue::kGreen, Emoji{"🪛"});
  AddImage(*bar.root, "goal", Emoji{"🚪"}, {.anchor = anchor::kRight, .size = Vec2(140)});
  bar.root->Hide();

  auto& hand = worker.root->Add<ScrewdriverHand>();
  std::vector<Ref<EscapeMafia_Screw>> screws;
  for (const Vec3& hole : kScrewHoles) {
    // Turned so that the head faces into the room and the thread points into the wall.
    Object& object = AddModel(hideout.root, "hideout screw", hideout::Screw, hole, {-90, 0, 0});
    AddSphereCollider(object, 0.07f, {0, 0.01f, 0});  // Round, so that it never stays standing on its head.
    AddBoxCollider(object, {0.05f, kScrewLength, 0.05f}, {0, -kScrewLength / 2, 0});
    Rigidbody& body = AddKinematicBody(object);
    body.bounciness = 0.25f;
    body.angularDrag = 2;
    object.Add<AudioSource>(sfx::ScrewLoop()).loop = true;
    object.Add<HapticSource>(haptic::kRumble).loop = true;

    auto& screw = object.Add<EscapeMafia_Screw>();
    screw.SetEnabled(false);
    screw.rotateTimer = kHoldSeconds;
    screw.rotateSpeed = -540;
    // A child of the screw, so it turns and comes out along with it.
    screw.screwdriver = AddModel(object, "hideout screwdriver", hideout::Screwdriver, {0, 0.03f, 0});
    screw.screwdriver->SetLocalScale(kScrewdriverScale);
    hand.screwdrivers.push_back(screw.screwdriver);
    screw.screwdriver->Hide();
    screw.tut = AddHint(screen, {.move = HintMove::Hold, .target = object, .at = {-150, -110}});
    screw.tut->Hide();
    screw.door = hideout.door;

    auto& thread = object.Add<ScrewThread>();
    thread.screw = screw;
    thread.hole = hole;
    thread.progress = bar.fill;
    // Taken before the screw joins the list, so it counts from 0.
    thread.index = int(screws.size());
    thread.clink = object.AddChild("clink").Add<AudioSource>(sfx::MetalDrop());
    // Placed where the screw comes free, and under the room so that it does not fly off with it.
    thread.sparkle = AddHiddenEffect(hideout.root, effect::SparkleBurst(), hole - kForward * kScrewLength, 0.5f);

    if (!screws.empty()) screws.back()->nextScrew = screw;
    screws.emplace_back(screw);
  }
  screws.back()->lastOne = true;
  // The rule keeps its own copy of the list, so it can still be checked after this function
  // returns.
  StateRule(hideout.root, "exactly one last screw", [screws] {
    return std::ranges::count_if(screws, [](const Ref<EscapeMafia_Screw>& screw) { return screw->lastOne; }) == 1;
  });
  return screws;
}

}  // namespace vow
