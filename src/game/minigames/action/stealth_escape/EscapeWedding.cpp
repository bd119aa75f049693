/*
 * Stages the bride's walk and two spoken lines, then swaps the hall for the garden under a fade
 * and hands over to the walker. Plea, HelpHer and OpenGarden run in that order, and the time
 * button is offered only during the first.
 */
#include "game/minigames/action/stealth_escape/EscapeWedding.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/action/stealth_escape/EscapeCharacterController.h"

namespace vow {

Routine EscapeWedding::Plea() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(kWaitSeconds);
  tween::Move(*woman, walkPose->Position(), kWalkSeconds);
  womanAnim->SetBool("Walk", true);
  co_await Seconds(kStrideSeconds);
  womanAnim->SetBool("Walk", false);
  co_await Seconds(kPauseSeconds);

  const Speaker bride{womanAnim, source};
  co_await Say(bride, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say(bride, talkBubble2, clip2, kTalk2Seconds);
  // Comes about 14 seconds in: 0.5 + 3.5 + 1 + 4.5 + 4.5.
  HelpHer();
}

void EscapeWedding::HelpHer() {
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(OpenGarden());
}

Routine EscapeWedding::OpenGarden() {
  co_await FadeSwap(kFadeSeconds, kSwapSeconds);
  minigameCam->Show();
  minigame->Show();
  // Comes after the garden is shown. About 2 of the fade's 2.5 seconds are left, which the 3
  // second settling at the start of the walker's sequence covers.
  walker->StartEvent();
}

void EscapeWedding::CheckWiring(Wiring& wiring) const {
  wiring.Need(woman, "woman");
  wiring.Need(walkPose, "walkPose");
  for (const char* gesture : {"Walk", "Talk"}) wiring.Gesture(womanAnim, gesture);
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  wiring.Need(minigameCam, "minigameCam");
  wiring.Need(minigame, "minigame");
  wiring.Need(walker, "walker");
}

}  // namespace vow
