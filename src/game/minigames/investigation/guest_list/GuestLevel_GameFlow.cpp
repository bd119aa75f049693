#include "game/minigames/investigation/guest_list/GuestLevel_GameFlow.h"

#include <algorithm>

#include "engine/scene/Wiring.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"

namespace vow {

Routine GuestLevel_GameFlow::StartBook() {
  co_await Seconds(kFirstGuestSeconds);
  NextGuest();
}

void GuestLevel_GameFlow::NextGuest() {
  if (guestIndex < int(guests.size())) guests[guestIndex]->isMovingCheckpoint = true;
}

void GuestLevel_GameFlow::HandOn() {
  ++guestIndex;
  NextGuest();
}

void GuestLevel_GameFlow::CheckWiring(Wiring& wiring) const {
  wiring.Holds(!guests.empty(), "a guest in the queue");
  for (const auto& guest : guests) wiring.Need(guest, "guests");
  if (guests.empty() || std::ranges::any_of(guests, [](const auto& guest) { return !guest; })) return;
  // Only the last guest's verdict ends the day: an earlier one would leave guests at the door after the end.
  for (size_t i = 0; i < guests.size(); ++i) {
    wiring.Holds(guests[i]->theLastOne == (i + 1 == guests.size()),
                 "the last guest, and only they, marked the last one");
    wiring.Holds(!guests[i]->isCop, "no cop in the queue");
  }
}

}  // namespace vow
