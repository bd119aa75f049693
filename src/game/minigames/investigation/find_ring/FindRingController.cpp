#include "game/minigames/investigation/find_ring/FindRingController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/lens/XRayController.h"

namespace vow {

Routine FindRingController::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  co_await WalkIn(woman, womanAnim, walkPose->Position(), 3, 2.5f);
  co_await TalkLine(talkBubble, womanAnim).Voice(source, clip1).KeepTalking().For(kTalk1Seconds);
  co_await TalkLine(talkBubble2, womanAnim).Voice(source, clip2).For(kTalk2Seconds);
  HelpHer();
}

void FindRingController::HelpHer() {
  if (!helped_.Take()) return;
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(MinigameOpen());
}

Routine FindRingController::MinigameOpen() {
  co_await FadeSwap(2.5f, 0.5f);
  minigame->Show();
  minigameCam->Show();
  co_await Seconds(2.5f);
  xray->SetEnabled(true);
  map->Hide();
}

}  // namespace vow
