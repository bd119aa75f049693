/*
 * Carries the love scan from the opening button to the ending. OpenMinigame places the women and
 * enables the lens, OnUpdate waits for the beam to finish, and SelectWoman puts the gun away and
 * offers the choice. Both choices share Choose and LeaveTogether and differ in who is picked, how
 * the pair react and whether the day is won. Deriving days bring the trio in with TrioWalkIn
 * before showing openMinigameUI.
 */
#include "game/minigames/investigation/love_gun/LoveScan.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/lens/XRayController.h"
#include "game/minigames/investigation/love_gun/LoveGunTrigger.h"

namespace vow {
void LoveScan::OpenMinigame() {
  // A second press must not send everyone off again or start a second scan.
  if (!opened_.Take()) return;
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(LoveGunMinigame());
  openMinigameUI->Hide();
}

Routine LoveScan::LoveGunMinigame() {
  SetOff(*man, *manAnim, *rightTransform, 3, 1.5f);
  SetOff(*woman, *womanAnim, *woman1BackPose, 3.5f, 2);
  SetOff(*woman2, *woman2Anim, *woman2BackPose, 3.5f, 2);
  co_await Seconds(3.2f);
  tween::Rotate(*woman, woman1Xray->Euler(), 1);
  tween::Rotate(*woman2, woman2Xray->Euler(), 1);
  womanAnim->SetBool("Walk", false);
  woman2Anim->SetBool("Walk", false);
  // The lens is built disabled, so the search and its hints begin here, after the women are in
  // place. This also opens the test in OnUpdate.
  gunController->SetEnabled(true);
  loveGun->Show();
}

Routine LoveScan::TrioWalkIn(Object& carrier, Vec3 to) {
  const Ref<Animator> trio[] = {manAnim, womanAnim, woman2Anim};
  // The carrier moves all three at once, so the walkers need just their animation. It stops at 2.5
  // seconds, half a second before the move ends, and the last wait brings the total to 3.5.
  tween::Move(carrier, to, 3);
  for (const Ref<Animator>& walker : trio) walker->SetBool("Walk", true);
  co_await Seconds(2.5f);
  for (const Ref<Animator>& walker : trio) walker->SetBool("Walk", false);
  co_await Seconds(1);
}

void LoveScan::OnUpdate() {
  // finishCalculate stays true after the scan, so the enabled test is what keeps this from
  // starting a new routine every frame.
  if (gunController->IsEnabled() && beam->finishCalculate) StartRoutine(SelectWoman());
}

Routine LoveScan::SelectWoman() {
  // Has to come before the first wait, as it closes that test. Disabling the lens also puts its
  // hints away.
  gunController->SetEnabled(false);
  co_await Seconds(1);
  tween::Move(*gun, gunDefaultPose->Position(), 1.5f);
  // Half a second longer than the gun's move, so the gun is back at its pose before it is hidden.
  co_await Seconds(2);
  loveGun->Hide();
  selectWomanCam->Show();
  co_await Seconds(1);
  selectWomanUI->Show();
}

void LoveScan::SelectLeft() {
  // Shared with SelectRight: the first choice shuts out both buttons, so two endings cannot run
  // together.
  if (!chosen_.Take()) return;
  selectWomanUI->Hide();
  StartRoutine(SelectLeftWoman());
}

void LoveScan::SelectRight() {
  if (!chosen_.Take()) return;
  selectWomanUI->Hide();
  StartRoutine(SelectRightWoman());
}

// The part common to both endings. The caller passes the women in the order chosen, other, and
// awaits this before playing its own reaction.
Routine LoveScan::Choose(Object& chosen, Animator& chosenAnim, Object& other, Animator& otherAnim) {
  chosenAnim.SetTrigger("Clapping");
  otherAnim.SetTrigger("Cry");
  tween::Rotate(*man, leftTransform->Euler(), 1);
  co_await Seconds(2);

  SetOff(other, otherAnim, *exitPose, 5, 1.5f);
  selectWomanCam->Hide();
  camCouple->Show();
  // The chosen woman and the man walk to their places for 3 seconds. The waits of 2.5 and 0.5
  // below add up to the same, so their walk animations stop on arrival, and he starts turning half
  // a second before it.
  tween::Move(chosen, chooseWomanPose->Position(), 3);
  chosenAnim.SetBool("Walk", true);
  tween::Move(*man, manBackPose->Position(), 3);
  manAnim->SetBool("Walk", true);
  co_await Seconds(2.5f);

  tween::Rotate(*man, manBackPose->Euler(), 1);
  co_await Seconds(0.5f);
  manAnim->SetBool("Walk", false);
  chosenAnim.SetBool("Walk", false);
  co_await Seconds(0.2f);
}

void LoveScan::LeaveTogether(Object& chosen, Animator& chosenAnim) {
  SetOff(*man, *manAnim, *rightTransform, 2, 1);
  SetOff(chosen, chosenAnim, *rightTransform, 2, 1);
}

Routine LoveScan::SelectLeftWoman() {
  co_await Choose(*woman, *womanAnim, *woman2, *woman2Anim);
  womanAnim->SetTrigger("Kiss");
  manAnim->SetTrigger("Kiss");
  co_await Seconds(kKissSeconds);
  LeaveTogether(*woman, *womanAnim);
  // The pair's exit is not awaited, so they are already leaving as the finish begins.
  FinishMinigame(*this, true, 1);
}

Routine LoveScan::SelectRightWoman() {
  // The same scene with the women swapped, and a lost day at the end: she is happy while the man
  // cries.
  co_await Choose(*woman2, *woman2Anim, *woman, *womanAnim);
  woman2Anim->SetTrigger("Happy");
  manAnim->SetTrigger("Cry");
  co_await Seconds(kHeartbreakSeconds);
  LeaveTogether(*woman2, *woman2Anim);
  FinishMinigame(*this, false, 1);
}

void LoveScan::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{man, "man"},
                                   {woman, "woman"},
                                   {woman2, "woman2"},
                                   {rightTransform, "rightTransform"},
                                   {leftTransform, "leftTransform"},
                                   {openMinigameUI, "openMinigameUI"},
                                   {loveGun, "loveGun"},
                                   {gun, "gun"},
                                   {gunDefaultPose, "gunDefaultPose"},
                                   {woman1BackPose, "woman1BackPose"},
                                   {woman2BackPose, "woman2BackPose"},
                                   {woman1Xray, "woman1Xray"},
                                   {woman2Xray, "woman2Xray"},
                                   {selectWomanCam, "selectWomanCam"},
                                   {selectWomanUI, "selectWomanUI"},
                                   {camCouple, "camCouple"},
                                   {chooseWomanPose, "chooseWomanPose"},
                                   {manBackPose, "manBackPose"},
                                   {exitPose, "exitPose"}}) {
    // The name is passed with each link so that a report can tell which field it concerns.
    wiring.Need(link, name);
  }
  wiring.Need(gunController, "gunController");
  wiring.Need(beam, "beam");
  for (const char* gesture : {"Walk", "Clapping", "Cry", "Kiss", "Happy"}) {
    wiring.Gesture(manAnim, gesture);
    wiring.Gesture(womanAnim, gesture);
    wiring.Gesture(woman2Anim, gesture);
  }
}

}  // namespace vow
