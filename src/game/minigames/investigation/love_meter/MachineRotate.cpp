/*
 * Turns the platform in two phases, stepped by OnUpdate and told apart by isRotating and
 * isReturning. StartRotation only raises the first flag; RotateChair passes on to the second once
 * the speed-up time is over and the speed is down to kSlowestSpin.
 */
#include "game/minigames/investigation/love_meter/MachineRotate.h"

#include "engine/tween/Tween.h"

namespace vow {
namespace {

constexpr float kSpeedUpSeconds = 3;
constexpr float kSlowestSpin = 100;  ///< Degrees a second.
constexpr float kHomeDegrees = 0.1f;

/// From the sine of the half angle, since a float cannot tell so small an angle's cosine from 1.
float DegreesBetween(Quat one, Quat other) {
  const Quat turn = glm::conjugate(one) * other;
  // A quarter turn gives a length of 0.707, so a half angle of 45 and a result of 90. The clamp
  // keeps a length rounded above 1 from making asin return NaN.
  return glm::degrees(2 * std::asin(Clamp01(glm::length(Vec3(turn.x, turn.y, turn.z)))));
}

}  // namespace

void MachineRotate::OnUpdate() {
  if (isRotating) {
    RotateChair();
  } else if (isReturning) {
    ReturnToStart();
  }
}

void MachineRotate::RotateChair() {
  const float delta = Time().delta;
  if (elapsedTime < kSpeedUpSeconds) {
    if (currentSpeed < maxSpeed) currentSpeed += acceleration * delta;
  } else if (currentSpeed > kSlowestSpin) {
    currentSpeed -= deceleration * delta;
  } else {
    isRotating = false;
    isReturning = true;
    elapsedTime = 0;
    return;
  }
  GetObject().Rotate({0, 0, currentSpeed * delta});
  elapsedTime += delta;
}

void MachineRotate::ReturnToStart() {
  tween::Rotate(GetObject(), ToEuler(startRotation), 3);
  if (DegreesBetween(GetObject().Rotation(), startRotation) >= kHomeDegrees) return;
  isReturning = false;
  GetObject().SetRotation(startRotation);
}

}  // namespace vow
