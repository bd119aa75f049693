/*
 * Hands the lens controller to the base class as its Rules().
 */
#include "game/minigames/investigation/find_ring/FindRingController.h"

#include "game/minigames/investigation/lens/XRayController.h"

namespace vow {

Ref<Behaviour> FindRingController::Rules() const { return xray; }

}  // namespace vow
