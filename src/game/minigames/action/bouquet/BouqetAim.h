#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class HandController;
class Image;
class Joystick;

/// The reticle on the lawn, steered by the stick within its bounds. It is green over the one who should catch, red
/// over anyone else and white over nobody, and tells the hand whom it is over. Build it beside a trigger collider
/// and a kinematic body.
class BouqetAim : public Behaviour {
 public:
  static constexpr Color kOverRight{0, 1, 0, 1}, kOverWrong{1, 0, 0, 1}, kOverNobody{1, 1, 1, 1};

  Ref<Image> aimUI;
  Ref<HandController> controller;
  Ref<Joystick> joystick;
  float speed = 4;       ///< Metres a second at full tilt.
  Vec2 low{0}, high{0};  ///< Its bounds in x and z, in its parent's space.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vow
