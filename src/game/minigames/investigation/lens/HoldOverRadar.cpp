#include "game/minigames/investigation/lens/HoldOverRadar.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"

namespace vow {

void HoldOverRadar::OnTriggerStay(Collider& other) {
  if (!other.HasTag(sought)) return;
  img->fillAmount = timer / kFound;
  timer += kGrowthPerSecond * kFrameSeconds;  // Once a physics step, which is a frame of game time.
  if (timer < kFound) return;
  Reset();
  Found(other);
}

void HoldOverRadar::OnTriggerExit(Collider& /*other*/) { Reset(); }

void HoldOverRadar::Reset() {
  timer = 0;
  img->fillAmount = 0;
}

void HoldOverRadar::CheckWiring(Wiring& wiring) const { wiring.Need(img, "img"); }

}  // namespace vow
