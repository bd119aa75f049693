#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// The love meter's platform. It speeds up about its own z, slows down, and then turns back to how it stood.
class MachineRotate : public Behaviour {
 public:
  float acceleration = 1, deceleration = 2;  ///< Degrees a second, each second.
  float maxSpeed = 50;                       ///< Degrees a second.

  bool isRotating = false, isReturning = false;
  float currentSpeed = 0;
  Quat startRotation{1, 0, 0, 0};
  float elapsedTime = 0;  ///< Seconds of this spin.

  void StartRotation() { isRotating = true; }
  // One frame of each phase.
  void RotateChair();
  void ReturnToStart();

 private:
  void OnStart() override { startRotation = GetObject().Rotation(); }
  void OnUpdate() override;
};

}  // namespace vow
