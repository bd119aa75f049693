/*
 * Takes one screw out, then passes the turn on. Holding runs rotateTimer down; ComeOut drops the
 * screw and either moves the screwdriver to nextScrew, which PassOn enables, or, for the last one,
 * plays the door's opening in Finish and wins.
 */
#include "game/minigames/action/mafia_escape/EscapeMafia_Screw.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

void EscapeMafia_Screw::OnStart() {
  source = GetObject().Get<AudioSource>();
  hapticSource = GetObject().Get<HapticSource>();
  hint_.Start({tut}, 1);
}

void EscapeMafia_Screw::OnUpdate() {
  if (isDone) return hint_.Stop();
  hint_.CountDown();
  const PointerState pointer = LevelPointer();
  if (pointer.down) {
    hapticSource->Play();
    source->Play();
    hint_.Pressed();
  }
  if (pointer.up) {
    Hush();
    hint_.Released();
  }
  // Tested before the countdown below, so a timer that runs out in this frame brings the screw out
  // in the next. With 0.01 s left and a 0.02 s frame, it turns once more and ends at -0.01.
  if (rotateTimer <= 0) StartRoutine(ComeOut());
  if (pointer.held) {
    rotateTimer -= Time().delta;
    GetObject().Rotate({0, rotateSpeed * Time().delta, 0});
  }
}

void EscapeMafia_Screw::Hush() {
  hapticSource->Stop();
  source->Stop();
}

Routine EscapeMafia_Screw::ComeOut() {
  isDone = true;
  // The finger may still be down, and once isDone is set OnUpdate no longer sees its release.
  Hush();
  // Detached before the body is let go, or the screwdriver would fall with the screw.
  screwdriver->SetParent(nullptr);
  GetObject().Get<Rigidbody>().isKinematic = false;
  co_await Seconds(1);
  if (lastOne) {
    tween::Scale(*screwdriver, 0.f, 0.5f).Ease(Ease::InBack);
    co_await Finish();
  } else {
    tween::ToPose(*screwdriver, *nextScrew->screwdriver, 1).OnComplete(Call(*this, &EscapeMafia_Screw::PassOn));
  }
}

void EscapeMafia_Screw::PassOn() {
  // The tween has brought both screwdrivers to one pose, so the swap does not show.
  screwdriver->Hide();
  nextScrew->screwdriver->Show();
  nextScrew->SetEnabled(true);
  SetEnabled(false);
}

Routine EscapeMafia_Screw::Finish() {
  co_await Seconds(0.5f);
  finishCam->Show();
  co_await Seconds(1);
  tween::LocalRotate(*door, {-90, -125, 0}, 1);
  co_await Seconds(1);
  finishCharacter->SetBool("Walk", true);
  tween::Move(finishCharacter->GetObject(), finishPose->Position(), 3).Ease(Ease::Linear);
  co_await Seconds(3);
  FinishMinigame(*this, true, 1);
}

void EscapeMafia_Screw::CheckWiring(Wiring& wiring) const {
  wiring.Need(Ref<AudioSource>(GetObject().TryGet<AudioSource>()), "an AudioSource beside it");
  // Exactly one of the two: ComeOut uses nextScrew unchecked when lastOne is false.
  wiring.Holds(lastOne != bool(nextScrew), "either a next screw or to be the last one");
  if (!lastOne) return;
  wiring.Need(finishCam, "finishCam");
  wiring.Need(door, "door");
  wiring.Need(finishPose, "finishPose");
  wiring.Gesture(finishCharacter, "Walk");
}

}  // namespace vow
