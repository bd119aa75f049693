/*
 * Stages the boss's scene by the clock: BossTalk walks him in, lets him speak and laugh, sends him
 * out and opens gate. Tweens run on while the waits after them pass, so a change to one's seconds
 * must be matched in the other. StartMinigame is a step of its own, which hands over to chairPart.
 */
#include "game/minigames/action/mafia_escape/MafiaEscape.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/MinigameGate.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/action/mafia_escape/MafiaChairPart.h"

namespace vow {

Routine MafiaEscape::BossTalk() {
  cam2->Show();
  cam1->Hide();
  mafiaBossAnimator->SetBool("Walk", true);
  tween::Move(*mafiaBoss, walkPoseInside->Position(), 2.5f);
  co_await Seconds(2);
  mafiaBossAnimator->SetBool("Walk", false);

  const Speaker boss{mafiaBossAnimator, source};
  co_await Say(boss, talk1, clip1, kTalk1Seconds);
  co_await Say(boss, talk2, clip2, kTalk2Seconds);
  mafiaBossAnimator->SetTrigger("Evil");
  TalkSound(source, clipEvilLaugh);
  co_await Seconds(3);

  mafiaBossAnimator->SetBool("Walk", true);
  WalkOff(*walkPoseOut);
  co_await Seconds(1);
  // The lock sounds only once the door has turned all the way.
  tween::LocalRotate(*door, {-90, 0, 0}, 1).OnComplete(Call(*doorLockSource, &AudioSource::Play));
  // With the second above, this makes up the 3 s of WalkOff's move; a shorter wait would start the
  // next move on top of it.
  co_await Seconds(2);
  chairCam->Show();
  cam2->Hide();
  WalkOff(*walkPoseOut2);
  co_await Seconds(3);

  gate->Open();
}

// Starts both tweens and returns at once, so the caller does the waiting: 3 s for the move, while
// the turn is over after 1.
void MafiaEscape::WalkOff(const Object& pose) {
  tween::Move(*mafiaBoss, pose.Position(), 3);
  tween::Rotate(*mafiaBoss, pose.Euler(), 1);
}

void MafiaEscape::CheckWiring(Wiring& wiring) const {
  wiring.Line(talk1, clip1, kTalk1Seconds, "talk1");
  wiring.Line(talk2, clip2, kTalk2Seconds, "talk2");
  for (const char* gesture : {"Walk", "Talk", "Evil"}) wiring.Gesture(mafiaBossAnimator, gesture);
  wiring.Need(mafiaBoss, "mafiaBoss");
  wiring.Need(walkPoseInside, "walkPoseInside");
  wiring.Need(walkPoseOut, "walkPoseOut");
  wiring.Need(walkPoseOut2, "walkPoseOut2");
  wiring.Need(cam1, "cam1");
  wiring.Need(cam2, "cam2");
  wiring.Need(chairCam, "chairCam");
  wiring.Need(gate, "gate");
  wiring.Need(chairPart, "chairPart");
  wiring.Need(door, "door");
  wiring.Need(doorLockSource, "doorLockSource");
}

void MafiaEscape::StartMinigame() {
  chairPart->SetEnabled(true);
  SetEnabled(false);
}

}  // namespace vow
