#include "game/minigames/investigation/doll/WeddingDoll.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ceremony/CoupleController.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/core/shell/ShellSounds.h"
#include "game/minigames/investigation/love_meter/LoveMeterMachine.h"

namespace vow {

Routine WeddingDoll::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1.5f);
  co_await WalkIn(couple, manAnim, walkPose->Position(), 3, 2.5f, dollAnim);
  co_await TalkLine(talkBubble, manAnim).Voice(source, clip1).KeepTalking().For(kTalk1Seconds);
  co_await TalkLine(talkBubble2, manAnim).Voice(source, clip2).For(kTalk2Seconds);
  narrative1->Show();
}

void WeddingDoll::RejectMarriage() {
  narrative1->Hide();
  StartRoutine(RejectEvent());
}

Routine WeddingDoll::RejectEvent() {
  co_await TalkLine(talkBubble3, manAnim).Voice(source, clip3).For(kTalk3Seconds);
  narrative2->Show();
}

void WeddingDoll::LoveMachine() {
  if (!answered_.Take()) return;
  narrative1->Hide();
  narrative2->Hide();
  SoundManager::instance->ButtonSound();
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(MinigameOpen());
}

Routine WeddingDoll::MinigameOpen() {
  co_await FadeSwap(2.5f, 0.5f);
  weddingSaloon->Hide();
  minigameCam->Show();
  co_await Seconds(2);
  machine->SetEnabled(true);
}

void WeddingDoll::RejectAnyway() {
  if (!answered_.Take()) return;
  narrative2->Hide();
  StartRoutine(RejectAnywatEvent());
}

Routine WeddingDoll::RejectAnywatEvent() {
  GameManager::instance->SpeedTimeEnd();
  manAnim->SetTrigger("Cry");
  TalkSound(source, manCry);
  dollAnim->SetTrigger("Cry");
  co_await Seconds(3.5f);
  coupleContrl->WalkSeperate();
  FinishMinigame(*this, false, 1);
}

}  // namespace vow
