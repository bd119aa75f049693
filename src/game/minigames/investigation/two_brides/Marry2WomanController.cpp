#include "game/minigames/investigation/two_brides/Marry2WomanController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void Marry2WomanController::TalkSound(const AudioClip& clip) const { TalkSoundOrRepeat(TalkerSource, clip); }
void Marry2WomanController::WomanSound(const AudioClip& clip) const { TalkSoundOrRepeat(WomanSource, clip); }

Routine Marry2WomanController::ManSays(Ref<Object> bubble, AudioClip clip, float seconds) {
  TalkSound(clip);
  co_await TalkLine(bubble, manAnim).For(seconds);
}

Routine Marry2WomanController::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(2);
  const Ref<Animator> trio[] = {manAnim, womanAnim, woman2Anim};
  tween::Move(*couple, walkPose->Position(), 3);
  for (const Ref<Animator>& walker : trio) walker->SetBool("Walk", true);
  co_await Seconds(2.5f);
  for (const Ref<Animator>& walker : trio) walker->SetBool("Walk", false);
  co_await Seconds(1);
  TalkSound(clip1);
  co_await TalkLine(manBubble1, manAnim).KeepTalking().For(kManTalk1Seconds);
  co_await ManSays(manBubble2, clip2, kManTalk2Seconds);
  narrativeUI1->Show();
}

void Marry2WomanController::AskWomanForMarriage() {
  if (!firstAnswer_.Take()) return;
  narrativeUI1->Hide();
  StartRoutine(AskWomans());
}

void Marry2WomanController::SayThisIsIllegal() {
  if (!firstAnswer_.Take()) return;
  narrativeUI1->Hide();
  StartRoutine(SayIllegal());
}

void Marry2WomanController::SayOnlyChooseOne() {
  if (!secondAnswer_.Take()) return;
  narrativeUI2->Hide();
  StartRoutine(SayChooseOne());
}

void Marry2WomanController::RejectMarriage() {
  if (!secondAnswer_.Take()) return;
  narrativeUI2->Hide();
  StartRoutine(Reject());
}

Routine Marry2WomanController::AskWomans() {
  WomanSound(womanclip1);
  co_await TalkLine(womanBubble, womanAnim).For(kWomanTalkSeconds);
  WomanSound(womanclip2);
  co_await TalkLine(woman2Bubble, woman2Anim).For(kWoman2TalkSeconds);
  narrativeUI2->Show();
}

Routine Marry2WomanController::SayIllegal() {
  co_await ManSays(manBubble3, clip3, kReplySeconds);
  narrativeUI2->Show();
}

Routine Marry2WomanController::SayChooseOne() {
  co_await ManSays(manBubble4, clip4, kReplySeconds);
  openMinigameUI->Show();
}

Routine Marry2WomanController::Reject() {
  for (const Ref<Animator>& crier : {manAnim, womanAnim, woman2Anim}) crier->SetTrigger("Cry");
  co_await Seconds(kCrySeconds);
  SetOff(*man, *manAnim, *rightTransform, 2, 1);
  SetOff(*woman, *womanAnim, *leftTransform, 3, 2);
  SetOff(*woman2, *woman2Anim, *leftTransform, 3, 2);
  // The speed-up is left as it is.
  FinishMinigame(*this, true, kRefusalWinDelay);
}

}  // namespace vow
