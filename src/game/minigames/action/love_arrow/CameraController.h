#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Joystick;

/// How far and fast the aim turns: a designer's settings.
struct InputData {
  float treshold = 1.2f;  ///< Degrees a frame at full tilt.
  bool isHorizontalClamp = true, isVerticalClamp = true;
  float horizontalClamp = 40, verticalClamp = 12;  ///< Degrees either way.
};

/// Turns its object, the aim, by the stick: a step a frame, within the settings' clamps.
class CameraController : public Behaviour {
 public:
  InputData _inputData;
  Ref<Joystick> _floatingJoystick;

  float ClampVertical() const;
  float ClampHorizontal() const;
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
};

}  // namespace vow
