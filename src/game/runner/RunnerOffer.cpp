/*
 * Handles the answer to a minigame offer, either resuming the walk or swapping in the minigame
 * behind a fade. Derived classes supply only the root to show.
 */
#include "game/runner/RunnerOffer.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/LevelManager.h"
#include "game/runner/Runner_MinigameEvent.h"

namespace vow {

void RunnerOffer::Accept() {
  if (!answered_.Take()) return;
  StartRoutine(AcceptDelay());
}

void RunnerOffer::Reject() {
  if (!answered_.Take()) return;
  Require<Runner_MinigameEvent>().ContinuePath();
  GetObject().Hide();
}

void RunnerOffer::CheckWiring(Wiring& wiring) const { wiring.Need(Level(), "the minigame's root"); }

Routine RunnerOffer::AcceptDelay() {
  tween::Scale(GetObject(), 0, kShrinkSeconds).Ease(Ease::InBack);
  co_await Seconds(kShrinkSeconds);
  LevelManager::instance->UseFade(kFadeSeconds);
  co_await Seconds(kFadedSeconds);
  Level()->Show();
  auto& event = Require<Runner_MinigameEvent>();
  event.theCharacter->Hide();
  event.cam->Hide();
  // Hidden last, because this routine belongs to the card and hiding its object could end it
  // before the swap is complete.
  GetObject().Hide();
}

}  // namespace vow
