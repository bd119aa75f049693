/*
 * Runs the opening as a chain of timed waits: she walks up, speaks two lines, and the dance floor
 * then takes the map's place. Intro ends by calling HelpHer, which starts MinigameOpen as a
 * routine of its own, and that hands control to learnScript.
 */
#include "game/minigames/action/first_dance/DanceLevelController.h"

#include "engine/scene/Wiring.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/action/first_dance/DanceLearnController.h"

namespace vow {

Routine DanceLevelController::Intro() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(2);
  co_await WalkIn(woman, womanAnim, walkPose->Position(), kWalkSeconds, kWalkSeconds - 0.5f);
  co_await Say({womanAnim, source, "Talk1"}, talkBubble, clip1, kTalk1Seconds);
  co_await Say({womanAnim, source, "Talk2"}, talkBubble2, clip2, kTalk2Seconds);
  HelpHer();
}

void DanceLevelController::HelpHer() { StartRoutine(MinigameOpen()); }

Routine DanceLevelController::MinigameOpen() {
  GameManager::instance->SpeedTimeEnd();
  co_await FadeSwap(kFadeSeconds, 0.5f);
  minigame->Show();
  minigameCam->Show();
  co_await Seconds(3);
  // Enabled three seconds after the floor is shown, so that the sweep does not run during that
  // wait. The map goes last, when minigameCam is already on the floor.
  learnScript->SetEnabled(true);
  map->Hide();
}

void DanceLevelController::CheckWiring(Wiring& wiring) const {
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  for (const char* gesture : {"Walk", "Talk1", "Talk2"}) wiring.Gesture(womanAnim, gesture);
  wiring.Need(woman, "woman");
  wiring.Need(walkPose, "walkPose");
  wiring.Need(source, "source");
  wiring.Need(minigame, "minigame");
  wiring.Need(minigameCam, "minigameCam");
  wiring.Need(learnScript, "learnScript");
  wiring.Need(map, "map");
}

}  // namespace vow
