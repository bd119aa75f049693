/*
 * Decides a fist fight by polling two healths that animation clips lower. MafiaFight only switches
 * the fighters' "Fight" flags; the damage comes from MafiaAnimatorEvents, whose Punch and Kick
 * change the healths and `attackCount`. OnUpdate reads those values each frame to settle whose
 * turn it is and whether somebody has fallen. A loss goes to FinishMinigame and a win to HandOver,
 * and `dead` lets just one of the two happen.
 */
#include "game/minigames/action/mafia_fight/MafiaFight.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void MafiaFight::OnStart() {
  enemyHB->GetObject().Parent()->Show();
  tutorial->Show();
}

void MafiaFight::OnUpdate() {
  // Tested before the guard's health, so she loses if both are spent in the same frame. The
  // healths are not clamped, hence the `<=`; from 100, five hits of 20 end the fight.
  if (playerHealth <= 0 && !dead) {
    dead = true;
    mainCharacter->SetBool("Dead", true);
    StopFighting();
    FinishMinigame(*this, false, kFailSeconds);
  }
  if (enemyHealth <= 0 && !dead) {
    dead = true;
    enemyCharacter->SetBool("Dead", true);
    StopFighting();
    Object& guard = *enemyCharacter->GetObject().Parent();
    if (auto* collider = guard.TryGet<Collider>()) collider->SetEnabled(false);
    // Kinematic, so gravity does not pull the body down now that its collider is off.
    if (auto* body = guard.TryGet<Rigidbody>()) body->isKinematic = true;
    StartRoutine(HandOver());
  }
  // The bars ease halfway to the healths each frame.
  enemyHB->fillAmount += (enemyHealth / kFullHealth - enemyHB->fillAmount) * 0.5f;
  playerHB->fillAmount += (playerHealth / kFullHealth - playerHB->fillAmount) * 0.5f;
  // The bars above go on easing after the last hit; only turns and taps stop here. At a health of
  // 80, a full bar goes 1, 0.9, 0.85 and on towards 0.8.
  if (dead) return;

  fightTime += Time().delta;
  // The timeout sets the count to 2, as if she had landed two hits. The branch below then keeps
  // his attack going on later frames, until his own hit lowers the count.
  if (fightTime >= kGuardWaits) {
    attackCount = 2;
    fightTime = 0;
    enemyCharacter->SetInt("AttackType", Rng().Chance(0.5f) ? 1 : 0);
    enemyCharacter->SetBool("Fight", true);
  } else if (attackCount > 1) {
    // Drawn again each frame, but only read when his attack begins.
    enemyCharacter->SetInt("AttackType", Rng().Chance(0.5f) ? 1 : 0);
    enemyCharacter->SetBool("Fight", true);
  } else {
    enemyCharacter->SetBool("Fight", false);
  }
  // Taps are ignored during the guard's turn. An accepted tap zeroes the clock, so the last test
  // of this method leaves her "Fight" on for another second.
  if (LevelPointer().down && attackCount <= 1) {
    tutorial->Hide();
    fightTime = 0;
    mainCharacter->SetBool("Fight", true);
  }
  if (fightTime >= kTapLasts || attackCount > 1) mainCharacter->SetBool("Fight", false);
}

void MafiaFight::StopFighting() {
  mainCharacter->SetBool("Fight", false);
  enemyCharacter->SetBool("Fight", false);
}

// OnUpdate keeps running through both waits and stops only when the component is disabled at the
// end.
Routine MafiaFight::HandOver() {
  enemyHB->GetObject().Parent()->Hide();
  co_await Seconds(kPauseSeconds);
  co_await FadeSwap(kFadeSeconds, kSwapSeconds);
  charMain->Hide();
  enemyCharacter->GetObject().Parent()->Show();
  tavan->Hide();
  escapeChar->Show();
  fightCam->Hide();
  escapeCam->Show();
  floatingJoystick->Show();
  tutorial2->Show();
  SetEnabled(false);
}

void MafiaFight::CheckWiring(Wiring& wiring) const {
  for (const char* gesture : {"Fight", "Dead"}) {
    wiring.Gesture(mainCharacter, gesture);
    wiring.Gesture(enemyCharacter, gesture);
  }
  wiring.Gesture(enemyCharacter, "AttackType");
  wiring.Need(enemyHB, "enemyHB");
  wiring.Need(playerHB, "playerHB");
  // Passes while `enemyHB` is missing, since Need has already reported that.
  wiring.Holds(!enemyHB || enemyHB->GetObject().Parent(), "the bars on a panel");
  for (const auto& [link, name] : {std::pair{tutorial, "tutorial"},
                                   {fightCam, "fightCam"},
                                   {escapeCam, "escapeCam"},
                                   {charMain, "charMain"},
                                   {tavan, "tavan"},
                                   {escapeChar, "escapeChar"},
                                   {floatingJoystick, "floatingJoystick"},
                                   {tutorial2, "tutorial2"}}) {
    wiring.Need(link, name);
  }
  // Hiding `charMain` ends every routine under it, the hand-over among them.
  wiring.Holds(!charMain || !GetObject().IsUnder(*charMain), "the fight off the heroine's object");
}

// The guard's target is read from `charWoman` if she is active and has an Animator; otherwise the
// wired `enemyAnimator` stays.
void MafiaAnimatorEvents::OnStart() {
  if (isEnemy && charWoman && charWoman->IsActive()) {
    if (auto* animator = charWoman->TryGet<Animator>()) enemyAnimator = *animator;
  }
}

void MafiaAnimatorEvents::Punch() {
  Land(punchSFX, "HitOne");
  // Her punch counts towards the guard's turn, while his sets the count back to 0 below and so
  // ends it.
  ++mafiaFight->attackCount;
  if (isEnemy) {
    mafiaFight->playerHealth -= MafiaFight::kHitDamage;
    mafiaFight->attackCount = 0;
  } else {
    mafiaFight->enemyHealth -= MafiaFight::kHitDamage;
  }
}

void MafiaAnimatorEvents::Kick() {
  Land(kickSFX, "HitTwo");
  if (isEnemy) {
    mafiaFight->playerHealth -= MafiaFight::kHitDamage;
    mafiaFight->attackCount = 0;
  } else {
    mafiaFight->enemyHealth -= MafiaFight::kHitDamage;
  }
  ++mafiaFight->attackCount;
}

// Feedback only: the callers change the healths. The heavy haptic marks the hits that the heroine
// takes.
void MafiaAnimatorEvents::Land(const AudioClip& sound, const char* reaction) {
  TalkSound(source, sound);
  enemyAnimator->SetTrigger(reaction);
  TheHaptics().Play(isEnemy ? haptic::kHeavy : haptic::kMedium);
}

void MafiaAnimatorEvents::CheckWiring(Wiring& wiring) const {
  wiring.Need(mafiaFight, "mafiaFight");
  wiring.Need(source, "source");
  wiring.Holds(isEnemy ? bool(charWoman) || bool(enemyAnimator) : bool(enemyAnimator), "an opponent to hit");
}

}  // namespace vow
