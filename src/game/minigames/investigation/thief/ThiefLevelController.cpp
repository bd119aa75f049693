/*
 * Runs the robbery's opening as two routines with the gate between them: MinigameOpen ends by
 * opening rvPanel, and LevelStart begins only through StartSearch. The searching_ guard lets one
 * call through, so a repeated call does not run LevelStart a second time.
 */
#include "game/minigames/investigation/thief/ThiefLevelController.h"

#include "engine/scene/Wiring.h"
#include "game/core/flow/MinigameGate.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine ThiefLevelController::MinigameOpen() {
  co_await Seconds(kBeforeTalk);
  co_await Say({womanAnim, source}, talkBubble, clip, kTalkSeconds);
  co_await Seconds(kAfterTalk);
  rvPanel->Open();
}

void ThiefLevelController::StartSearch() {
  if (searching_.Take()) StartRoutine(LevelStart());
}

Routine ThiefLevelController::LevelStart() {
  // The gate has already waited its tenth of a second.
  minigameCam->Show();
  co_await Seconds(kLensAfter);
  xRay->Show();
}

void ThiefLevelController::CheckWiring(Wiring& wiring) const {
  wiring.Line(talkBubble, clip, kTalkSeconds, "talkBubble");
  wiring.Need(minigameCam, "minigameCam");
  wiring.Need(xRay, "xRay");
  wiring.Need(rvPanel, "rvPanel");
  wiring.Gesture(womanAnim, "Talk");
}

}  // namespace vow
