/*
 * Runs an enemy's turning, walking and attacking for as long as the fight lasts. OnUpdate is the
 * only place attacks begin, and canAttack is its gate: the roof change opens it, each attack
 * routine shuts it at once and opens it again when done. An ordinary alien pauses, perhaps
 * advances, and fires; the boss closes in and strikes. Damage is taken straight from the health on
 * the player's parent, which acts on it in its own update.
 */
#include "game/minigames/action/superhero/Superhero_AlienController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/Facing.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/superhero/Superhero_GameFlow.h"
#include "game/minigames/action/superhero/Superhero_HealthController.h"
#include "game/minigames/action/superhero/Superhero_TutorialController.h"

namespace vow {

void Superhero_AlienController::CheckWiring(Wiring& wiring) const {
  wiring.Holds(GetObject().TryGet<Superhero_HealthController>() != nullptr, "a health beside the alien");
  wiring.Need(alienAnim, "alienAnim");
  wiring.Gesture(alienAnim, "Walk");
  if (isBoss) {
    wiring.Gesture(alienAnim, "Attack");
  } else {
    wiring.Gesture(alienAnim, "Shoot");
    wiring.Holds(bool(bullet) && bool(bulletHitVFX), "a bullet and its impact");
    wiring.Need(bulletSpawnPos, "bulletSpawnPos");
  }
}

void Superhero_AlienController::OnStart() {
  health = GetObject().Get<Superhero_HealthController>();
  const auto tagged = FindAllTagged(kPlayerTag, Search::IncludeHidden);
  if (tagged.empty()) ThrowFault("no one is tagged Player for the aliens to aim at");
  player = *tagged.front();
  playerHealth_ = player->Parent()->Get<Superhero_HealthController>();
  // May be empty: without a tutorial the aliens just attack.
  tutorial_ = Find<Superhero_TutorialController>(Search::IncludeHidden);
}

// Reads gameFlow, which the health beside it fills in its own OnStart, so ask only after that has
// run.
bool Superhero_AlienController::FightIsOn() const {
  return !health->isDead && !playerHealth_->isDead && !health->gameFlow->fightOver.Taken() && !LevelIsOver();
}

void Superhero_AlienController::StandDown() {
  StopAllRoutines();
  // Stopping the routines doesn't end a tween already begun, so an alien killed in mid-step would
  // slide on without this.
  advance_.Kill();
}

void Superhero_AlienController::OnUpdate() {
  if (!FightIsOn()) return StandDown();
  TurnToward(GetObject(), player->Position() - GetObject().Position(), kTurnDegrees);
  if (!canAttack) return;
  if (isBoss) return BossController();
  // Never set back here: once within the limit, the alien shoots from where it stands.
  if (canWalk && glm::distance(GetObject().Position(), player->Position()) <= walkDistanceLimit) canWalk = false;
  // While the tutorial plays canAttack stays true, so the first pause begins as soon as it ends.
  // The boss, handled above, doesn't wait for it.
  if (!(tutorial_ && tutorial_->isTutPlaying)) StartRoutine(MoveAndAttack());
}

Routine Superhero_AlienController::MoveAndAttack() {
  canAttack = false;
  // With attackAmount at 2, the pause is between 2 and 4 seconds.
  co_await Seconds(Rng().Range(attackAmount, 2 * attackAmount));
  if (canWalk) {
    alienAnim->SetBool("Walk", true);
    advance_ = tween::Move(GetObject(), GetObject().Position() - Vec3(0, 0, kStepLength), moveSpeed).Ease(Ease::Linear);
    // Waits exactly as long as the tween takes, so the walk animation ends with the advance.
    co_await Seconds(moveSpeed);
    alienAnim->SetBool("Walk", false);
    alienAnim->SetTrigger("Shoot");
    StartRoutine(Shoot(shootDelay));
  } else {
    alienAnim->SetTrigger("Shoot");
    // Standing still the bullet leaves 0.2 seconds sooner, 0.25 instead of 0.45 by default, and
    // never after a negative wait.
    StartRoutine(Shoot(std::max(shootDelay - 0.2f, 0.f)));
  }
  // Shoot runs on its own, so the next pause overlaps this shot's delay.
  canAttack = true;
}

// The bullet flies to where she was when it left, but its effects appear where she is when it
// arrives, and it hurts her with no collision test.
Routine Superhero_AlienController::Shoot(float t) {
  co_await Seconds(t);
  Object& shot = Instantiate(bullet);
  shot.PlaceAt(*bulletSpawnPos);
  const Ref<Object> target = player;
  tween::Move(shot, player->Position() + kUp * aimHeight, bulletSpeed)
      .Ease(Ease::Linear)
      .OnComplete(*this, [this, shot = Ref<Object>(shot), target] {
        // The bullet may have been destroyed in flight.
        if (!shot) return;
        const Vec3 at = target->Position() + kUp * aimHeight;
        if (!textHittVFX.empty()) {
          Instantiate(textHittVFX[Rng().Range(0, int(textHittVFX.size()))]).SetPosition(at);
        }
        Instantiate(bulletHitVFX).SetPosition(at);
        Hurt(damage);
        shot->Destroy();
      });
}

void Superhero_AlienController::Hurt(float amount) const {
  // Once the fight is over, a late bullet or blow only shows.
  if (health->gameFlow->fightOver.Taken()) return;
  playerHealth_->health -= amount;
  TheHaptics().Play(haptic::kMedium);
}

void Superhero_AlienController::BossController() {
  const Vec3 to = player->Position() - GetObject().Position();
  const float distance = glm::length(to);
  if (distance > walkDistanceLimit) {
    alienAnim->SetBool("Walk", true);
    // The last step is cut to what remains: at 6.01 metres with a limit of 6 the boss moves 0.01,
    // not past the limit.
    const float step = std::min(moveSpeed * Time().delta, distance - walkDistanceLimit);
    GetObject().SetPosition(GetObject().Position() + glm::normalize(Vec3(to.x, 0, to.z)) * step);
  } else {
    StartRoutine(BossAttack());
  }
}

Routine Superhero_AlienController::BossAttack() {
  // One strike at a time: the next begins only once this one has landed.
  canAttack = false;
  alienAnim->SetBool("Walk", false);
  alienAnim->SetTrigger("Attack");
  // The wind-up: the blow lands after this wait wherever she then stands, as the distance isn't
  // measured again.
  co_await Seconds(attackAmount);
  TheCameraRig().Shake(kBossShake);
  Hurt(damage);
  canAttack = true;
}

void Superhero_AlienController::CameraShake() {
  TheCameraRig().Shake(10);
  // The haptic source and the sound are both optional.
  if (auto* haptic = GetObject().TryGet<HapticSource>()) haptic->Play();
  if (bossAS) bossAS->Play();
}

}  // namespace vow
