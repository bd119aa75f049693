/*
 * Stages the two entrances that lead up to the love scan. ManStartAndWalk plays the scientist's
 * part and hands over to TrioWalk, which ends by showing openMinigameUI; from there the inherited
 * LoveScan takes over through OpenMinigame. The walk-in of the trio and the animators come from
 * that base.
 */
#include "game/minigames/investigation/love_gun/LoveGunLevelContoller.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine LoveGunLevelContoller::ManStartAndWalk() {
  // OpenMinigame calls the matching SpeedTimeEnd, so the speed-up spans both entrances.
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(2);
  co_await WalkIn(tavro, tavroAnim, walkPose->Position(), 3, 2.5f);

  const Speaker scientist{tavroAnim, TavroSource, "Talk", true};
  co_await Say(scientist, tavroBubble1, tavroclip1, kTavroTalk1Seconds, Hold::KeepTalking);
  co_await Say(scientist, tavroBubble2, tavroclip2, kTavroTalk2Seconds, Hold::KeepTalking);
  co_await Say(scientist, tavroBubble3, tavroclip3, kTavroTalk3Seconds);
  tavroAnim->SetTrigger("Give");
  co_await Seconds(0.5f);

  // Taken out of his hand first, or the gun would go on following the hand while the tweens move
  // it to the desk.
  tavroGun->SetParent(nullptr);
  tween::Move(*tavroGun, deskGunPose->Position(), 2);
  tween::Scale(*tavroGun, deskGunPose->LocalScale(), 2);
  tween::Rotate(*tavroGun, deskGunPose->Euler(), 2);
  // As long as the three tweens, so the effect appears once the gun has landed.
  co_await Seconds(2);
  tavroGunVFX->Show();
  co_await Seconds(2);
  // Shrunk to nothing over the second awaited below, before the scientist sets off.
  tween::Scale(*tavroGun, 0, 1);
  co_await Seconds(1);

  SetOff(*tavro, *tavroAnim, *leftTransform, 3, 1);
  // Started after he is sent off, because the trio walks to the same walkPose where he was
  // standing.
  StartRoutine(TrioWalk());
}

Routine LoveGunLevelContoller::TrioWalk() {
  co_await TrioWalkIn(*couple, walkPose->Position());
  co_await Say({manAnim, TalkerSource, "Talk1", true}, manBubble1, clip1, kManTalk1Seconds);
  co_await Say({manAnim, TalkerSource, "Talk2", true}, manBubble2, clip2, kManTalk2Seconds);
  openMinigameUI->Show();
}

void LoveGunLevelContoller::CheckWiring(Wiring& wiring) const {
  // This override replaces the base's check, so the scan's own links must be checked from here.
  LoveScan::CheckWiring(wiring);
  for (const auto& [link, name] : {std::pair{tavro, "tavro"},
                                   {couple, "couple"},
                                   {walkPose, "walkPose"},
                                   {deskGunPose, "deskGunPose"},
                                   {tavroGun, "tavroGun"},
                                   {tavroGunVFX, "tavroGunVFX"}}) {
    wiring.Need(link, name);
  }
  wiring.Line(tavroBubble1, tavroclip1, kTavroTalk1Seconds, "tavroBubble1");
  wiring.Line(tavroBubble2, tavroclip2, kTavroTalk2Seconds, "tavroBubble2");
  wiring.Line(tavroBubble3, tavroclip3, kTavroTalk3Seconds, "tavroBubble3");
  wiring.Line(manBubble1, clip1, kManTalk1Seconds, "manBubble1");
  wiring.Line(manBubble2, clip2, kManTalk2Seconds, "manBubble2");
  for (const char* gesture : {"Walk", "Talk", "Give"}) wiring.Gesture(tavroAnim, gesture);
  wiring.Gesture(manAnim, "Talk1");
  wiring.Gesture(manAnim, "Talk2");
}

}  // namespace vow
