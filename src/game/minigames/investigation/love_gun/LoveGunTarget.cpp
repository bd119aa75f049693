/*
 * Counts one person's percentage up in a routine that the beam starts and stops. The value lives
 * in currentValue rather than in the routine, so a stopped count resumes where it left off.
 */
#include "game/minigames/investigation/love_gun/LoveGunTarget.h"

#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/investigation/love_gun/LoveGunTrigger.h"

namespace vow {

void LoveGunTarget::Calculate() {
  if (!countingCoroutine.IsRunning()) countingCoroutine = StartRoutine(CountToTarget());
}

void LoveGunTarget::CalculateStop() {
  countingCoroutine.Stop();
  countingCoroutine = {};
}

Routine LoveGunTarget::CountToTarget() {
  counting = true;
  // With a target of 10 this takes ten steps of 0.03 seconds, about 0.3 seconds of contact.
  while (currentValue < targetValue) {
    ++currentValue;
    ShowValue();
    co_await Seconds(kPointSeconds);
  }
  countingCoroutine = {};
  counting = false;
  full = true;
  beam->Full();
  // The beam ends the scan by this count, so each target must add to it once.
  ++beam->fullCount;
}

void LoveGunTarget::ShowValue() const {
  valueText->text = "%" + std::to_string(currentValue);
  heartUI->fillAmount = float(currentValue) / 100;
}

void LoveGunTarget::CheckWiring(Wiring& wiring) const {
  wiring.Need(beam, "beam");
  wiring.Need(heartUI, "heartUI");
  wiring.Need(valueText, "valueText");
  wiring.Tagged(GetObject(), kScanTargetTag);
}

}  // namespace vow
