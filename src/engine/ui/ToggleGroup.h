#pragma once

#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace vow {

/// Toggles of which at most one is on: turning one on turns the others off.
class ToggleGroup : public Component {
 public:
  /// Whether a tap on the one that is on turns it off, leaving none.
  bool allowSwitchOff = false;

  /// Adds the toggle; if it is on, the others go off.
  void Join(Toggle& toggle);
  /// Null when none is on.
  Toggle* On() const;
  const std::vector<Ref<Toggle>>& Members() const { return members_; }

 private:
  friend class Toggle;

  void TurnOffAllBut(const Toggle& kept);

  std::vector<Ref<Toggle>> members_;
};

/// A toggle for a skill that must charge, in game time, before it can be chosen again: a ring fills as it does.
class SkillToggle : public Toggle {
 public:
  float chargeSeconds = 5;  ///< Game seconds from spent to ready.
  Ref<Image> ring;          ///< Filled as far as it has charged. Optional.
  Event<> onCharged;

  /// From 0 (just spent) to 1 (ready). A new one is ready.
  float Charge() const { return charge_; }
  bool IsCharged() const { return charge_ >= 1; }
  /// Turns it off and empties it. Taps do nothing until it is charged again.
  void Spend();
  /// From 0 to 1, at once; reaching 1 tells the listeners.
  void SetCharge(float charge);

 private:
  void OnUpdate() override;
  void Clicked() override;
  void ShowCharge();

  float charge_ = 1;
};

}  // namespace vow
