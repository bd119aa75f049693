#include "game/minigames/investigation/find_ring/FindRingController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/lens/XRayController.h"

namespace vow {

void FindRingController::StartAndWalk() {
  if (started_) return;
  started_ = true;
  StartRoutine(ManStartAndWalk());
}

Routine FindRingController::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  co_await WalkIn(woman, womanAnim, walkPose->Position(), 3, 2.5f);
  co_await TalkLine(talkBubble, womanAnim).Voice(source, clip1).KeepTalking().For(kTalk1Seconds);
  co_await TalkLine(talkBubble2, womanAnim).Voice(source, clip2).For(kTalk2Seconds);
  HelpHer();
}

void FindRingController::HelpHer() {
  if (helped_) return;
  helped_ = true;
  GameManager::instance->SpeedTimeEnd();
  LevelManager::instance->UseFade(2.5f);
  StartRoutine(MinigameOpen());
}

Routine FindRingController::MinigameOpen() {
  co_await Seconds(0.5f);
  minigame->Show();
  minigameCam->Show();
  co_await Seconds(2.5f);
  xray->SetEnabled(true);
  map->Hide();
}

}  // namespace vow
