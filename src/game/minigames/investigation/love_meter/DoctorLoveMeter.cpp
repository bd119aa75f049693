#include "game/minigames/investigation/love_meter/DoctorLoveMeter.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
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
  co_await TalkLine(talkBubble3, tavro2Anim).Voice(source2, clip3).KeepTalking().For(4);
  co_await TalkLine(talkBubble4, tavro2Anim).Voice(source2, clip4).For(3);

  tavro2Anim->SetBool("Walk", true);
  co_await Seconds(0.1f);
  tween::Rotate(*tavro2, movePose->Euler(), 1);
  tween::Move(*tavro2, movePose->Position(), 3);
  co_await Seconds(0.5f);
  gameCam->Show();
  co_await Seconds(0.5f);
  machine->SetEnabled(true);
  co_await Seconds(3);
  tavro2->Hide();
}

}  // namespace vow
