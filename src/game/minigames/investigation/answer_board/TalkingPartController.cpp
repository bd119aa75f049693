#include "game/minigames/investigation/answer_board/TalkingPartController.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/answer_board/TalkingPart.h"

namespace vow {

void TalkingPartController::OnStart() {
  camBrain->defaultBlendTime = kIntroBlend;
  StartAndWalk();
}

Routine TalkingPartController::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(kBeforeWalk);
  co_await WalkIn(woman, womanAnim, walkPose->Position(), kWalkTravel, kWalkStride);
  co_await TalkLine(talkBubble, womanAnim).Voice(source, clip1).KeepTalking().For(kTalk1Seconds);
  co_await TalkLine(talkBubble2, womanAnim).Voice(source, clip2).For(kTalk2Seconds);
  HelpHer();
}

void TalkingPartController::HelpHer() {
  if (!helped_.Take()) return;
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(MinigameOpen());
}

Routine TalkingPartController::MinigameOpen() {
  co_await FadeSwap(kFade, kSwapAfter);
  minigameCam->Show();
  minigameMap->Show();
  co_await Seconds(kBoardAfter);
  minigame->SetEnabled(true);
}

}  // namespace vow
