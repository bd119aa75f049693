/*
 * Seats the heroine on a wobbly chair and prepares the disabled stage component that plays the
 * scene. Her figure is built under the same object that rocks, so each lean of the chair carries
 * her along. AddChairStage makes the stage first, then the chair, the heroine and the screen, and
 * fills the stage's fields from them as it goes. The chair's animator calls back into
 * RicketyChair, so the knocks and the final break follow the time of the clips and need no timer
 * of their own.
 */
#include "content/cast/Heroine.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/hideout/Hideout.h"
#include "content/sets/hideout/HideoutShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace vow {
namespace {

constexpr float kTilt = 11;         ///< Degrees to each side.
constexpr float kBurstTime = 0.2f;  ///< Seconds into the heroine's leap.

/// What the chair does at the events of its clips.
class RicketyChair : public Behaviour {
 public:
  std::vector<Ref<Rigidbody>> pieces;  ///< Kinematic until it bursts.
  Ref<AudioSource> source;
  Ref<Object> dust;

  void Knock() {
    source->PlayOneShot(sfx::Thud(), 0.6f);
    TheCameraRig().Shake(0.6f);
  }

  void Burst() {
    source->PlayOneShot(sfx::WoodBreak());
    TheHaptics().Play(haptic::kHeavy);
    TheCameraRig().Shake(8);
    dust->Show();
    // From a little off centre, so that the seat too flies clear of her feet.
    const Vec3 middle = GetObject().ToWorld({0.02f, 0, 0.03f});
    for (const Ref<Rigidbody>& piece : pieces) {
      // Height is dropped, so each piece gets the same sideways speed. The seat lies at x and z of
      // 0: measured from the exact middle it would have a zero vector here, which cannot be
      // normalised. The shifted middle gives it about (-0.55, 0, -0.83) in the chair's axes, which
      // is backwards.
      const Vec3 outward = glm::normalize((piece->GetObject().Position() - middle) * Vec3(1, 0, 1));
      piece->isKinematic = false;
      piece->velocity = outward * 0.8f + kUp * 2.2f;
      // Up crossed with outward is a level axis that tips the top of a piece away from the middle:
      // for outward +x it is -z.
      piece->angularVelocity = glm::cross(kUp, outward) * 5.f;
    }
  }
};

Animator& AddRicketyChair(Object& rocker) {
  auto& chair = rocker.Add<RicketyChair>();
  chair.source = rocker.Add<AudioSource>();
  chair.dust = AddHiddenEffect(rocker, effect::SparkleBurst(), {0, 0.9f, 0.2f});
  for (const hideout::Splinter& splinter : hideout::ChairSplinters()) {
    Object& piece = AddModel(rocker, std::string("hideout chair ") + splinter.name, splinter.shape, splinter.place,
                             {0, splinter.yaw, 0});
    AddBoxCollider(piece, splinter.size);
    chair.pieces.emplace_back(AddKinematicBody(piece));
  }

  // It tips onto two legs, so its middle rises as it leans.
  const Vec3 lift = kUp * (0.23f * std::sin(glm::radians(kTilt)));
  // Idle and Escape key the same turn and move as Swing, at zero, so that no lean is left over
  // from it.
  const Keys<Vec3> still{{0, {}}};
  const Action knock = Call(chair, &RicketyChair::Knock);
  auto& animator = rocker.Add<Animator>();
  animator.Add("Idle").Turn(rocker, still).Move(rocker, still);
  // One lean to each side, slowing towards the top and gathering speed on the way down. The knocks
  // come just before the chair is upright at 0.5 and 1, and keep step with the rocking at whatever
  // speed the parameter gives.
  animator.Add("Swing")
      .Turn(rocker, {{0, {}},
                     {0.25f, {0, 0, kTilt}, Ease::OutQuad},
                     {0.5f, {}, Ease::InQuad},
                     {0.75f, {0, 0, -kTilt}, Ease::OutQuad},
                     {1, {}, Ease::InQuad}})
      .Move(rocker, {{0, {}},
                     {0.25f, lift, Ease::OutQuad},
                     {0.5f, {}, Ease::InQuad},
                     {0.75f, lift, Ease::OutQuad},
                     {1, {}, Ease::InQuad}})
      .At(0.49f, knock)
      .At(0.99f, knock)
      .SpeedFrom("AnimationSpeed")
      .Fade(0.08f)
      .Loop();
  animator.Add("Escape")
      .Turn(rocker, still)
      .Move(rocker, still)
      .At(kBurstTime, Call(chair, &RicketyChair::Burst))
      .Fade(0.1f)
      .Stay();
  return animator;
}

void AddControls(Object& level, MafiaChairPart& stage) {
  Object& screen = AddScreen(level, "chair screen");
  const Bar meter = AddBar(screen, "strain", AtTop(30, 340, {700, 84}), hue::kGold, Emoji{"🪑"});
  AddImage(*meter.root, "goal", Emoji{"💥"}, {.anchor = anchor::kRight, .size = Vec2(140)});
  meter.root->Hide();
  stage.progressBar = meter.fill;
  stage.tutorial = AddHint(screen, {.move = HintMove::Mash, .at = {170, -330}});
  stage.tutorial->Hide();
}

}  // namespace

MafiaChairPart& AddChairStage(const Hideout& hideout, Object& level, Vec3 position, float yaw) {
  Object& workings = level.AddChild("chair stage");
  auto& stage = workings.Add<MafiaChairPart>();
  stage.SetEnabled(false);
  workings.Add<HapticSource>(haptic::kMedium);
  stage.source = workings.Add<AudioSource>(sfx::CreakLoop());
  stage.source->loop = true;

  stage.chairCharacter = hideout.root.AddChild("captive", position, {0, yaw, 0});
  // On the captive and not on the rocker, so that the shadow stays flat while the chair leans. The
  // figure's own shadow would tilt with her.
  AddBlobShadow(*stage.chairCharacter, 0.5f);
  Object& rocker = stage.chairCharacter->AddChild("chair");
  stage.animChair = AddRicketyChair(rocker);

  const Figure heroine = BuildHeroine(rocker);
  heroine.shadow->Hide();
  // Matches the top of the seat, whose middle is at 0.37 and whose thickness is 0.06.
  heroine.root->Get<Poser>().seatHeight = hideout::kSeatHeight;
  heroine.animator->SetRest("Sit");
  heroine.animator->SetRest("Tied");
  stage.animChar = heroine.animator;

  AddControls(level, stage);
  return stage;
}

}  // namespace vow
