/*
 * Enabling the object starts one routine that shows two bubbles in turn, each with its own
 * animator flag, and then calls for the judgement.
 */
#include "game/runner/groom_shave/GroomShaveWeddingEvent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/JudgementController.h"

namespace vow {

void GroomShaveWeddingEvent::CheckWiring(Wiring& wiring) const {
  wiring.Need(talkBubble, "talkBubble");
  wiring.Need(talkBubble2, "talkBubble2");
  wiring.Gesture(animMan, "Talk1");
  wiring.Gesture(animMan, "Talk2");
}

Routine GroomShaveWeddingEvent::ManTalk() {
  co_await Seconds(kBeforeSeconds);
  talkBubble->Show();
  animMan->SetBool("Talk1", true);
  co_await Seconds(kTalk1Seconds);
  talkBubble->Hide();
  talkBubble2->Show();
  // The second flag goes up before the first comes down, so the animator is not left with both off
  // between the lines.
  animMan->SetBool("Talk2", true);
  animMan->SetBool("Talk1", false);
  co_await Seconds(kTalk2Seconds);
  animMan->SetBool("Talk2", false);
  talkBubble2->Hide();
  // This comes 9 s after enabling: 1 s of quiet and two lines of 4 s.
  JudgementController::instance->Judgement(kJudgementSeconds);
}

}  // namespace vow
