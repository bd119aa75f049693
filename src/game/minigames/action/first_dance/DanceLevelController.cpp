#include "game/minigames/action/first_dance/DanceLevelController.h"

#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/action/first_dance/DanceLearnController.h"

namespace vow {

Routine DanceLevelController::Intro() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(2);
  co_await WalkIn(woman, womanAnim, walkPose->Position(), kWalkSeconds, kWalkSeconds - 0.5f);
  co_await TalkLine(talkBubble, womanAnim, "Talk1").Voice(source, clip1).For(kTalk1Seconds);
  co_await TalkLine(talkBubble2, womanAnim, "Talk2").Voice(source, clip2).For(kTalk2Seconds);
  HelpHer();
}

void DanceLevelController::HelpHer() { StartRoutine(MinigameOpen()); }

Routine DanceLevelController::MinigameOpen() {
  GameManager::instance->SpeedTimeEnd();
  co_await FadeSwap(kFadeSeconds, 0.5f);
  minigame->Show();
  minigameCam->Show();
  co_await Seconds(3);
  learnScript->SetEnabled(true);
  map->Hide();
}

}  // namespace vow
