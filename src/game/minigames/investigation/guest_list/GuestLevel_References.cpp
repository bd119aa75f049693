/*
 * Reports whether the door check's shared places and its cop are linked as the guests need them.
 */
#include "game/minigames/investigation/guest_list/GuestLevel_References.h"

#include "engine/scene/Wiring.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"

namespace vow {

void GuestLevel_References::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{checkpointTarget, "checkpointTarget"},
                                   {insideTarget, "insideTarget"},
                                   {dissapointTarget, "dissapointTarget"},
                                   {runTarget, "runTarget"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(theCop, "theCop");
  // After a chase this mark sends the cop back to its start; without it the cop would hand on the
  // queue's turn like a guest.
  if (theCop) wiring.Holds(theCop->isCop, "the cop marked as the cop");
}

}  // namespace vow
