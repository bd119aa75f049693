#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class GuestLevel_References;
class GuestLevel_TheGuestController;

/// A guest's pen: it flies to the list as it is shown, and its two routines carry out the verdict it writes.
class Guest_PenController : public Behaviour {
 public:
  static constexpr float kFlightSeconds = 1, kShrinkSeconds = 0.25f;
  static constexpr float kWriteSeconds = 1;  ///< From the verdict to the guest's reaction's start.

  Ref<Object> target;                                                ///< Where it flies to.
  Ref<GuestLevel_TheGuestController> guestLevel_TheGuestController;  ///< Set by its guest.
  Ref<GuestLevel_References> guest_References;                       ///< Found whenever it is shown.

  Routine AproveActions();
  Routine RejectActions();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnEnable() override;
};

}  // namespace vow
