#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Collider;
class GuestLevel_References;
class GuestLevel_TheGuestController;

/// A guest's identity card, carried under them. When they stand at the checkpoint, a tap lifts it up to be read, and
/// handing it back opens their verdict.
class GuestLevel_IDController : public Behaviour {
 public:
  static constexpr float kTappableAfter = 0.5f;  ///< From the offer to the card taking a tap.
  static constexpr float kLiftSeconds = 1;       ///< Up to the reading place, and back.

  Ref<GuestLevel_References> guest_References;  ///< Found at the start.
  Vec3 initialPosition, initialRotation;        ///< Local, before the lift.
  Ref<Object> initialParent;
  Ref<Object> checkBTNUi;     ///< Holds the hand-back button.
  Ref<Object> clickTutorial;  ///< The tap hint.
  Ref<Collider> cardCollider;
  Ref<GuestLevel_TheGuestController> guest;  ///< Whose card it is.

  /// The guest stands at the checkpoint: the card takes a tap a moment later. Only then.
  void Offer() { StartRoutine(ControlClickTutorial(kTappableAfter, true)); }
  void OnPress() override;
  void CheckBTN();
  Routine ControlClickTutorial(float seconds, bool isOpen);

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;

  Once lifted_, returned_;
};

}  // namespace vow
