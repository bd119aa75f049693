#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Image;
class LoveGunTrigger;
class Text;

/// One person the love gun reads: a percentage that counts up while the beam touches her, and stays when it leaves.
/// Her object carries a collider tagged "Trigger".
class LoveGunTarget : public Behaviour {
 public:
  /// Seconds between points.
  static constexpr float kPointSeconds = 0.03f;

  Ref<LoveGunTrigger> beam;  ///< Told when she is full.
  bool full = false;
  Ref<Image> heartUI;  ///< Filled to the percentage.
  Ref<Text> valueText;
  bool counting = false;
  int currentValue = 0;  ///< Percent.
  int targetValue = 10;  ///< Percent: what she really feels.
  RoutineHandle countingCoroutine;

  /// Starts counting, unless she is counting already.
  void Calculate();
  void CalculateStop();
  Routine CountToTarget();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { ShowValue(); }
  void ShowValue() const;
};

}  // namespace vow
