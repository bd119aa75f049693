#include "game/minigames/investigation/love_gun/LoveGunLevelContoller.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void LoveGunLevelContoller::TalkSound(const AudioClip& clip) const { TalkSoundOrRepeat(TalkerSource, clip); }
void LoveGunLevelContoller::TavroSound(const AudioClip& clip) const { TalkSoundOrRepeat(TavroSource, clip); }

Routine LoveGunLevelContoller::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(2);
  co_await WalkIn(tavro, tavroAnim, walkPose->Position(), 3, 2.5f);

  TavroSound(tavroclip1);
  co_await TalkLine(tavroBubble1, tavroAnim).KeepTalking().For(kTavroTalk1Seconds);
  TavroSound(tavroclip2);
  co_await TalkLine(tavroBubble2, tavroAnim).KeepTalking().For(kTavroTalk2Seconds);
  TavroSound(tavroclip3);
  co_await TalkLine(tavroBubble3, tavroAnim).For(kTavroTalk3Seconds);
  tavroAnim->SetTrigger("Give");
  co_await Seconds(0.5f);

  tavroGun->SetParent(nullptr);
  tween::Move(*tavroGun, deskGunPose->Position(), 2);
  tween::Scale(*tavroGun, deskGunPose->LocalScale(), 2);
  tween::Rotate(*tavroGun, deskGunPose->Euler(), 2);
  co_await Seconds(2);
  tavroGunVFX->Show();
  co_await Seconds(2);
  tween::Scale(*tavroGun, 0, 1);
  co_await Seconds(1);

  SetOff(*tavro, *tavroAnim, *leftTransform, 3, 1);
  StartRoutine(TrioWalk());
}

Routine LoveGunLevelContoller::TrioWalk() {
  const Ref<Animator> trio[] = {manAnim, womanAnim, woman2Anim};
  tween::Move(*couple, walkPose->Position(), 3);
  for (const Ref<Animator>& walker : trio) walker->SetBool("Walk", true);
  co_await Seconds(2.5f);
  for (const Ref<Animator>& walker : trio) walker->SetBool("Walk", false);
  co_await Seconds(1);
  TalkSound(clip1);
  co_await TalkLine(manBubble1, manAnim, "Talk1").For(kManTalk1Seconds);
  TalkSound(clip2);
  co_await TalkLine(manBubble2, manAnim, "Talk2").For(kManTalk2Seconds);
  openMinigameUI->Show();
}

}  // namespace vow
