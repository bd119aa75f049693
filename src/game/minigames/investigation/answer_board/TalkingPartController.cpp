/*
 * Plays the lead-in to the answer board as one chain of coroutines: the walk, two spoken lines,
 * then a fade under which the board's camera and map appear. HelpHer is the gate between the talk
 * and the fade, and the chain ends by enabling the minigame component, whose own start takes over
 * from there.
 */
#include "game/minigames/investigation/answer_board/TalkingPartController.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/scene/Wiring.h"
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
  const Speaker asker{womanAnim, source};
  // KeepTalking is passed for the first line only, as the second follows straight on from it.
  co_await Say(asker, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say(asker, talkBubble2, clip2, kTalk2Seconds);
  HelpHer();
}

// The end of the intro calls this, and so may others. The first call takes the Once and starts the
// fade; later ones return before they touch the speed button or start a second fade.
void TalkingPartController::HelpHer() {
  if (!helped_.Take()) return;
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(MinigameOpen());
}

void TalkingPartController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{woman, "woman"},
                                    {walkPose, "walkPose"},
                                    {talkBubble, "talkBubble"},
                                    {talkBubble2, "talkBubble2"},
                                    {minigameCam, "minigameCam"},
                                    {minigameMap, "minigameMap"}}) {
    wiring.Need(link, field);
  }
  wiring.Need(camBrain, "camBrain");
  wiring.Need(minigame, "minigame");
  wiring.Gesture(womanAnim, "Walk");
  wiring.Gesture(womanAnim, "Talk");
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
}

Routine TalkingPartController::MinigameOpen() {
  co_await FadeSwap(kFade, kSwapAfter);
  minigameCam->Show();
  minigameMap->Show();
  co_await Seconds(kBoardAfter);
  // Left to the end because enabling TalkingPart starts its first talk, whose timing should not
  // run under the fade.
  minigame->SetEnabled(true);
}

}  // namespace vow
