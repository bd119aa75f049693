/*
 * The first touch halts the walk and starts Talk(), which goes through the bubbles in order and
 * then runs the outcome held in ExitEvent. The outcomes here that carry the walk on go through
 * Exit(), while the horoscope shows its minigame and leaves the walk halted.
 */
#include "game/runner/Runner_MinigameEvent.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/shapes/Staging.h"
#include "game/runner/RunnerPart.h"
#include "game/runner/Runner_Follow.h"

namespace vow {

void Runner_MinigameEvent::Interact() {
  if (!reached_.Take()) return;
  HaltWalk(*cam);
  LogInfo("Minigame");
  StartRoutine(Talk());
}

void Runner_MinigameEvent::Exit() { ResumeWalk(*runnerPart, *runnerPart->follower, openingUi); }

void Runner_MinigameEvent::ContinuePath() {
  Exit();
  cam->Hide();
}

void Runner_MinigameEvent::ContinuePathWithCharacter() {
  theCharacter->Get<Runner_Follow>().SetEnabled(true);
  ContinuePath();
  anim->SetBool("Walk", true);
}

void Runner_MinigameEvent::CheckWiring(Wiring& wiring) const {
  wiring.Need(runnerPart, "runnerPart");
  wiring.Need(cam, "cam");
  wiring.Gesture(anim, "Talk");
  for (int i = 0; i < int(talkBubbles.size()); ++i) {
    wiring.Line(talkBubbles[i], i < int(talkClips.size()) ? talkClips[i] : AudioClip{}, talkTime, "talkBubbles");
  }
  wiring.Holds(ExitEvent.size() == 1, "exactly one outcome after the talk");
}

Routine Runner_MinigameEvent::Talk() {
  co_await Seconds(kBeforeTalkSeconds);
  const Speaker speaker{anim, voice};
  for (int i = 0; i < int(talkBubbles.size()); ++i) {
    // A bubble past the end of talkClips gets a default clip, so with three bubbles and two clips
    // the third does not read outside the list.
    co_await Say(speaker, talkBubbles[i], i < int(talkClips.size()) ? talkClips[i] : AudioClip{}, talkTime);
  }
  co_await Seconds(kAfterTalkSeconds);
  for (const Action& outcome : ExitEvent) outcome();
}

Routine Runner_MinigameEvent::MarryTwoWomanDelay() {
  anim->SetTrigger("Give");
  co_await Seconds(kGiveSeconds);
  // Without a parent the present flies on its own, instead of being carried along by whatever held
  // it.
  gun->SetParent(nullptr);
  gun->SetLocalScale(kGunScale);
  tween::Move(*gun, gunTransform->Position(), kFlySeconds);
  tween::Rotate(*gun, gunTransform->Euler(), kFlySeconds);
  gunVFX->Show();
  // The 2 s cover the 1 s flight and leave it 1 s at the target before it shrinks.
  co_await Seconds(kFlownSeconds);
  tween::Scale(*gun, 0, kShrinkSeconds).Ease(Ease::InBack);
  co_await Seconds(kShrinkSeconds);
  // Here the camera goes first and the walk waits another 1.5 s, whereas ContinuePath() resumes
  // the walk before hiding it.
  cam->Hide();
  co_await Seconds(kCameraBackSeconds);
  runnerPart->SetGait(true, false);
  Exit();
}

Routine Runner_MinigameEvent::HoroscopeDelay() {
  co_await Seconds(kBeforeFadeSeconds);
  LevelManager::instance->UseFade(kFadeSeconds);
  co_await Seconds(kFadedSeconds);
  miniGame->Show();
}

}  // namespace vow
