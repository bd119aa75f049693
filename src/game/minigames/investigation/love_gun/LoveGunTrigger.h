#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Text;
class XRayController;

/// The love gun's beam: a trigger that counts up the targets it touches, and ends the scan once two are full.
/// Only colliders tagged "Trigger" that carry a LoveGunTarget count; it meets them through a kinematic body.
class LoveGunTrigger : public Behaviour {
 public:
  static constexpr int kTargets = 2;

  Ref<XRayController> xray;
  Ref<Text> textValue;                           ///< The status.
  Color white{1}, green{0, 1, 0}, red{1, 0, 0};  ///< Searching, full and counting.
  int fullCount = 0;                             ///< Targets that have reached their value.
  bool finishCalculate = false;                  ///< The scan is over.

  void Searching() { Status("SEARCH", white); }
  void Calculate() { Status("CALCULATE", red); }
  void Full() { Status("DONE", green); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { Searching(); }
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Status(const char* text, Color color);
};

}  // namespace vow
