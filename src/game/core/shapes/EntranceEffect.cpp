/*
 * Plays the entrance chosen in effects, and two ways out. OnCreate records the resting pose before
 * anything moves, and the entrances that displace the object wait for the delay and tween it back.
 * SlideUp, UiEffect and Rise replay at each enabling, while the others run once, from OnStart.
 * DisableEffect hides the object at its end; OutMovement leaves it shown.
 */
#include "game/core/shapes/EntranceEffect.h"

#include "engine/camera/CameraRig.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

namespace vow {
namespace {

constexpr float kSlideDrop = 2;
constexpr float kSlideRoll = 270;
constexpr float kScreenDrop = 1000;
constexpr float kDropHeight = 10;
constexpr float kDropShrink = 0.05f;

}  // namespace

// Taken once, so a replay that begins while the object is still out of place ends at the true
// resting pose.
void EntranceEffect::OnCreate() { start_ = LocalPose::Of(GetObject()); }

void EntranceEffect::OnEnable() {
  // The first enabling comes before the start, and is the entrance too.
  if (effects == Entrance::SlideUp) StartRoutine(SlideUp());
  if (effects == Entrance::UiEffect) StartRoutine(UiEffect());
  if (effects == Entrance::Rise) StartRoutine(Rise());
}

void EntranceEffect::OnStart() {
  // OnEnable may already have displaced the object, so this position suits only the entrances
  // started below. LocalJump and FallDown return to it, as they move in world space.
  startWorld_ = GetObject().Position();
  switch (effects) {
    case Entrance::Drop:
      StartRoutine(Drop());
      break;
    case Entrance::LocalJump:
      StartRoutine(LocalJump());
      break;
    case Entrance::Flip:
      StartRoutine(Flip());
      break;
    case Entrance::FallDown:
      StartRoutine(FallDown());
      break;
    // The entrances that OnEnable starts end up here, so they do not run twice.
    default:
      break;
  }
}

Routine EntranceEffect::SlideUp() {
  Object& object = GetObject();
  // An object that rests at local height 5 starts at 3, turned 270 degrees about its x axis.
  object.SetLocalPosition(start_.position - kSlideDrop * kUp);
  object.SetLocalRotation(start_.rotation * FromEuler({kSlideRoll, 0, 0}));
  co_await Seconds(delay);
  tween::LocalMove(object, start_.position, 1.5f).Ease(easeType);
  tween::LocalRotate(object, ToEuler(start_.rotation), 3).Ease(easeType);
}

Routine EntranceEffect::UiEffect() {
  Object& object = GetObject();
  // Measured from the parent's origin, not from the resting place, so the object also travels
  // sideways if it rests off centre.
  object.SetLocalPosition({0, kScreenDrop, 0});
  co_await Seconds(delay);
  tween::LocalMove(object, start_.position, 1).Ease(easeType);
}

Routine EntranceEffect::Drop() {
  Object& object = GetObject();
  object.SetLocalPosition(start_.position + kDropHeight * kUp);
  object.SetLocalRotation(start_.rotation * FromEuler({0, kSlideRoll, 0}));
  // Takes the same amount off each axis: a scale of 1 becomes 0.95.
  object.SetLocalScale(start_.scale - kDropShrink);
  co_await Seconds(delay);
  // Size and turn are restored only after the landing, so the object falls slightly shrunk and
  // still turned.
  tween::LocalMove(object, start_.position, 0.5f).OnComplete(*this, [this] {
    tween::Scale(GetObject(), start_.scale, 1).Ease(easeType);
    tween::LocalRotate(GetObject(), ToEuler(start_.rotation), 1).Ease(easeType);
  });
}

Routine EntranceEffect::LocalJump() {
  co_await EndOfFrame();
  Object& object = GetObject();
  object.SetPosition(kLeapFrom);
  co_await Seconds(delay);
  tween::Jump(object, startWorld_, 4, 1, 1.3f);
  tween::PunchScale(object, Vec3(-0.2f), 2, 1, 1);
  tween::PunchRotation(object, {float(Rng().Range(-10, 10)), -360, float(Rng().Range(-45, 45))}, 2, 0, 1);
}

Routine EntranceEffect::Flip() {
  co_await Seconds(delay);
  tween::PunchRotation(GetObject(), {0, 360, 0}, 3, 0, 1).Ease(Ease::Linear);
}

Routine EntranceEffect::FallDown() {
  Object& object = GetObject();
  object.SetPosition(kFallFrom);
  co_await Seconds(delay);
  // The shake and the landed event wait for the impact, 0.2 seconds after the delay ends.
  tween::Move(object, startWorld_, 0.2f).OnComplete(*this, [this] {
    TheCameraRig().Shake();
    landed();
  });
}

Routine EntranceEffect::Rise() {
  Object& object = GetObject();
  object.SetLocalPosition(kRiseFrom);
  co_await Seconds(delay);
  // Speed based, so effectSpeed is a rate and not a duration: 6 units at speed 3 take 2 seconds.
  tween::LocalMove(object, start_.position, effectSpeed).SpeedBased().Ease(easeType);
}

Routine EntranceEffect::DisableEffect() {
  co_await EndOfFrame();
  Object& object = GetObject();
  const Vec3 turn = object.LocalEuler();
  // Runs together with the hop below, but lasts 0.5 seconds against 1.5. Hiding therefore hangs on
  // the hop, or the fall would be cut short.
  tween::LocalRotate(object, {turn.x - 190, turn.y, turn.z}, 0.5f);
  const Vec3 aside{float(Rng().Range(-5, 5)), -1, 0};
  tween::LocalJump(object, object.LocalPosition() + aside, 2, 1, 1.5f).OnComplete(*this, [this] {
    GetObject().Hide();
  });
}

Routine EntranceEffect::OutMovement(Vec3 target) {
  co_await Seconds(delay);
  // The target is a world position, unlike the local offset that DisableEffect uses.
  tween::Jump(GetObject(), target, 1.5f, 1, 5);
}

}  // namespace vow
