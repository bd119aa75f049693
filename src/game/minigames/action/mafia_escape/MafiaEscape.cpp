#include "game/minigames/action/mafia_escape/MafiaEscape.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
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

  co_await TalkLine(talk1, mafiaBossAnimator).Voice(source, clip1).For(4);
  co_await TalkLine(talk2, mafiaBossAnimator).Voice(source, clip2).For(4);
  mafiaBossAnimator->SetTrigger("Evil");
  TalkSound(source, clipEvilLaugh);
  co_await Seconds(3);

  mafiaBossAnimator->SetBool("Walk", true);
  WalkOff(*walkPoseOut);
  co_await Seconds(1);
  tween::LocalRotate(*door, {-90, 0, 0}, 1).OnComplete(Call(*doorLockSource, &AudioSource::Play));
  co_await Seconds(2);
  chairCam->Show();
  cam2->Hide();
  WalkOff(*walkPoseOut2);
  co_await Seconds(3);

  gate->Open();
}

void MafiaEscape::WalkOff(const Object& pose) {
  tween::Move(*mafiaBoss, pose.Position(), 3);
  tween::Rotate(*mafiaBoss, pose.Euler(), 1);
}

void MafiaEscape::StartMinigame() {
  chairPart->SetEnabled(true);
  SetEnabled(false);
}

}  // namespace vow
