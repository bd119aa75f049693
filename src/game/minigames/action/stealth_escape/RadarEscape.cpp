/*
 * When an object tagged as the player enters this trigger, passes it to the security as the bride
 * and raises the caught flag on both the security and the walker.
 */
#include "game/minigames/action/stealth_escape/RadarEscape.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/stealth_escape/EscapeSecurity.h"
#include "game/minigames/action/stealth_escape/EscapeWalker.h"

namespace vow {

void RadarEscape::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(kPlayerTag)) return;
  security->bride = other.GetObject();
  security->isCaught = true;
  walker->isCaught = true;
}

void RadarEscape::CheckWiring(Wiring& wiring) const {
  wiring.Need(security, "security");
  wiring.Need(walker, "walker");
}

}  // namespace vow
