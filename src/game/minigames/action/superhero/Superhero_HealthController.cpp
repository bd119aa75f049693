/*
 * Watches a health value that attackers lower directly, and acts once it reaches 0. An alien's
 * fall takes it off its roof's list, which is what lets the game flow move on. The boss and the
 * heroine compete for the shared fightOver, and only the one who takes it closes the fight and
 * reports the result.
 */
#include "game/minigames/action/superhero/Superhero_HealthController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/flow/DirectPlay.h"
#include "game/minigames/action/superhero/Superhero_AlienController.h"
#include "game/minigames/action/superhero/Superhero_GameFlow.h"
#include "game/minigames/action/superhero/Superhero_LoopFire.h"

namespace vow {

void Superhero_HealthController::CheckWiring(Wiring& wiring) const {
  wiring.Need(anim, "anim");
  wiring.Gesture(anim, "Dead");
  if (!isPlayer) wiring.Gesture(anim, "Hit");
  if (isPlayer || isBoss) wiring.Need(bossHealthBar, "bossHealthBar");
}

void Superhero_HealthController::OnStart() {
  bossMaxHealth = health;
  gameFlow = Require<Superhero_GameFlow>(Search::IncludeHidden);
}

void Superhero_HealthController::OnUpdate() {
  if (isDead) return;
  if (isBoss) {
    // 30 left of 100 fills 0.3, and health below 0 shows as empty.
    const float share = bossMaxHealth > 0 ? std::max(health, 0.f) / bossMaxHealth : 1;
    if (share != shownFill_) {
      shownFill_ = share;
      // The old tween must stop first, or two would drive the same fill.
      fill_.Kill();
      fill_ = tween::Fill(*bossHealthBar, share, 0.5f);
    }
  }
  if (health > 0) return;
  // The boss wins her the fight and then falls like any alien; the heroine's fall is left to
  // FailSequence.
  if (isBoss) Win();
  if (isPlayer) return Fail();
  Fall();
}

void Superhero_HealthController::Fall() {
  anim->SetTrigger("Dead");
  if (auto* alien = GetObject().TryGet<Superhero_AlienController>()) {
    // The alien doesn't know its roof, so every list is searched.
    for (auto* roof : {&gameFlow->roof1, &gameFlow->roof2, &gameFlow->roof3}) {
      std::erase_if(*roof, [alien](const Ref<Superhero_AlienController>& one) { return one.Get() == alien; });
    }
  }
  isDead = true;
}

void Superhero_HealthController::Win() {
  // The first test keeps later frames from trying again, and the second lets only one side end the
  // fight.
  if (std::exchange(sequenceStarted_, true) || !gameFlow->fightOver.Take()) return;
  StartRoutine(WinSequence());
}

void Superhero_HealthController::Fail() {
  // If the boss fell first, this returns and the heroine at 0 neither falls nor loses.
  if (std::exchange(sequenceStarted_, true) || !gameFlow->fightOver.Take()) return;
  StartRoutine(FailSequence());
}

void Superhero_HealthController::CloseTheFight() {
  bossHealthBar->GetObject().Parent()->Hide();
  // Searched for among hidden objects too, and allowed to be absent.
  if (auto* fire = Find<Superhero_LoopFire>(Search::IncludeHidden)) fire->CloseFireAttack();
  gameFlow->skills->Hide();
}

Routine Superhero_HealthController::WinSequence() {
  CloseTheFight();
  co_await Seconds(kWinSeconds);
  FinishMinigame(*this, true, 0);
}

Routine Superhero_HealthController::FailSequence() {
  CloseTheFight();
  anim->SetTrigger("Dead");
  isDead = true;
  co_await Seconds(kFailSeconds);
  FinishMinigame(*this, false, 0);
}

}  // namespace vow
