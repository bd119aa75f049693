/*
 * Multiplies the base reward every frame by the number the needle's animation last reported, and
 * shows the result on both labels.
 */
#include "game/core/money/WinPanelController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/money/MoneyManager.h"
#include "game/core/shapes/Names.h"

namespace vow {

void WinPanelController::OnUpdate() {
  MultiplierController();
  if (canPlayAnim) StartRoutine(UiAnim());
}

void WinPanelController::MultiplierController() {
  // Multiplied in 64 bits and then limited, so a huge reward stops at the largest int instead of
  // overflowing.
  theMoney = Saturate(std::int64_t{MoneyManager::instance->earnMoney} * multipliedMoney);
  multiplierTXT->text = multiplierTXT2->text = fmt::format("+{}", theMoney);
}

Routine WinPanelController::UiAnim() {
  // Cleared while the pulse runs, or OnUpdate would start another every frame.
  canPlayAnim = false;
  tween::PunchScale(*rvWin, Vec3(-0.1f), 1, 1, 1);
  co_await Seconds(1.1f);
  canPlayAnim = true;
}

void WinPanelController::CheckWiring(Wiring& wiring) const {
  wiring.Gesture(GetObject().TryGet<Animator>(), kNeedleSpeed);
}

}  // namespace vow
