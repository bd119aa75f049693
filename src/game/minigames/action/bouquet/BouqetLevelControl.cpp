/*
 * Runs the bouquet day's opening as one routine that hands over to a second. The first walks the
 * bride in and plays her two lines, each step waiting for the one before. The second fades over to
 * the garden, shows it with its camera and enables the toss.
 */
#include "game/minigames/action/bouquet/BouqetLevelControl.h"

#include "engine/scene/Wiring.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/action/bouquet/BouqetTossController.h"

namespace vow {

Routine BouqetLevelControl::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  co_await WalkIn(woman, womanAnim, walkPose->Position(), kWalkSeconds, kWalkSeconds - 0.5f);
  const Speaker bride{womanAnim, source};
  co_await Say(bride, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say(bride, talkBubble2, clip2, kTalk2Seconds);
  HelpHer();
}

// Starts a routine of its own, so the garden can also be opened by a caller from outside the walk
// and talk.
void BouqetLevelControl::HelpHer() { StartRoutine(MinigameOpen()); }

Routine BouqetLevelControl::MinigameOpen() {
  GameManager::instance->SpeedTimeEnd();
  co_await FadeSwap(kFadeSeconds, 0.5f);
  minigame->Show();
  minigameCam->Show();
  // The controller is built disabled, and its own tutorial begins from its start, so this must
  // come after the garden is shown.
  controller->SetEnabled(true);
  co_await Seconds(2.5f);
  map->Hide();
}

void BouqetLevelControl::CheckWiring(Wiring& wiring) const {
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  wiring.Gesture(womanAnim, "Walk");
  wiring.Gesture(womanAnim, "Talk");
  wiring.Need(woman, "woman");
  wiring.Need(walkPose, "walkPose");
  wiring.Need(source, "source");
  wiring.Need(minigame, "minigame");
  wiring.Need(minigameCam, "minigameCam");
  wiring.Need(map, "map");
  wiring.Need(controller, "controller");
}

}  // namespace vow
