/*
 * Stages the scientist's introduction as one timed routine that starts with the object: two spoken
 * lines, a walk to movePose, and the change to gameCam. Enabling `machine` is the handover, since
 * that component's own OnStart seats the couple, so it has to stay disabled until the routine gets
 * there.
 */
#include "game/minigames/investigation/love_meter/DoctorLoveMeter.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/love_meter/LoveMeterMachine.h"

namespace vow {

void DoctorLoveMeter::OnStart() {
  if (skip) skip->Show();
  StartRoutine(MinigameOpen());
}

Routine DoctorLoveMeter::MinigameOpen() {
  co_await Seconds(2);
  const Speaker scientist{tavro2Anim, source2};
  co_await Say(scientist, talkBubble3, clip3, kTalk3Seconds, Hold::KeepTalking);
  co_await Say(scientist, talkBubble4, clip4, kTalk4Seconds);

  tavro2Anim->SetBool("Walk", true);
  co_await Seconds(0.1f);
  tween::Rotate(*tavro2, movePose->Euler(), 1);
  tween::Move(*tavro2, movePose->Position(), 3);
  co_await Seconds(0.5f);
  gameCam->Show();
  co_await Seconds(0.5f);
  machine->SetEnabled(true);
  co_await Seconds(3);
  // His move takes 3 seconds and 4 have passed since it began, so he is hidden only after
  // arriving.
  tavro2->Hide();
}

void DoctorLoveMeter::CheckWiring(Wiring& wiring) const {
  wiring.Need(tavro2, "tavro2");
  wiring.Need(gameCam, "gameCam");
  wiring.Line(talkBubble3, clip3, kTalk3Seconds, "talkBubble3");
  wiring.Line(talkBubble4, clip4, kTalk4Seconds, "talkBubble4");
  wiring.Need(movePose, "movePose");
  wiring.Need(source2, "source2");
  wiring.Need(machine, "machine");
  wiring.Gesture(tavro2Anim, "Walk");
  wiring.Gesture(tavro2Anim, "Talk");
}

}  // namespace vow
