/*
 * Flies the pen to its target and shrinks it away when it is enabled, and carries out verdicts for
 * its guest: after a writing pause the guest's reaction starts, the close-up closes and the day's
 * outcome is checked.
 */
#include "game/minigames/investigation/guest_list/Guest_PenController.h"

#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/minigames/investigation/guest_list/GuestLevel_References.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"

namespace vow {

void Guest_PenController::OnEnable() {
  guest_References = Find<GuestLevel_References>(Search::IncludeHidden);
  Object& pen = GetObject();
  tween::Move(pen, target->Position(), kFlightSeconds).OnComplete(pen, [link = Ref(pen)] {
    tween::Scale(*link, 0, kShrinkSeconds);
  });
}

Routine Guest_PenController::AproveActions() {
  const Ref<GuestLevel_TheGuestController> guest = guestLevel_TheGuestController;
  co_await Seconds(kWriteSeconds);
  // Started, not awaited, so the close-up and the outcome do not wait for the reaction.
  guest->StartRoutine(guest->MoveInsideDelay());
  guest->drawCamera->Hide();
  guest->Conclude(true);
}

Routine Guest_PenController::RejectActions() {
  const Ref<GuestLevel_TheGuestController> guest = guestLevel_TheGuestController;
  co_await Seconds(kWriteSeconds);
  guest->StartRoutine(guest->RunDelay());
  // Taken from the guest's references: the pen fills its own when enabled, and the special guest's
  // verdicts do not show the pen.
  GuestLevel_TheGuestController& cop = *guest->guest_References->theCop;
  cop.StartRoutine(cop.RunDelay());
  guest->Conclude(false);
  guest->drawCamera->Hide();
}

void Guest_PenController::CheckWiring(Wiring& wiring) const { wiring.Need(target, "target"); }

}  // namespace vow
