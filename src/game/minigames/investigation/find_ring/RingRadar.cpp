/*
 * Ends the search when the ring is found, marking the lens controller done and finishing the day
 * as a win after 1.5 seconds.
 */
#include "game/minigames/investigation/find_ring/RingRadar.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"
#include "game/minigames/investigation/lens/XRayController.h"

namespace vow {

void RingRadar::Found(Collider& ring) {
  GetObject().Get<AudioSource>().Stop();
  ring.SetEnabled(false);
  ringAnim->SetEnabled(true);
  controller->levelDone = true;
  FinishMinigame(*this, true, kWinDelay);
}

void RingRadar::CheckWiring(Wiring& wiring) const {
  // This override replaces the base check, so the base's own links must be asked for here.
  HoldOverRadar::CheckWiring(wiring);
  wiring.Need(controller, "controller");
  wiring.Gesture(ringAnim, "Idle");
}

}  // namespace vow
