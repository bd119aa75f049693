/*
 * Turns a press on the level into a thrown ball that damages what was pressed. The skill casts a
 * ray, keeps the point and object it met, and after a short delay creates the ball. The ball finds
 * the skill when it starts and copies that aim, so the two talk through targetPos and
 * targetObject. It flies to the point and deals its damage on arrival, not by collision.
 */
#include "game/minigames/action/superhero/Superhero_EnergyBall.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Raycast.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/superhero/Superhero_HealthController.h"
#include "game/minigames/action/superhero/Superhero_TutorialController.h"

namespace vow {
namespace {

constexpr float kRayLength = 500;  ///< Metres.
constexpr float kAimSeconds = 0.25f;
constexpr float kArrival = 0.05f;  ///< Metres from the point.

}  // namespace

void Superhero_EnergyBall::CheckWiring(Wiring& wiring) const {
  SuperheroSkill::CheckWiring(wiring);
  wiring.Need(player, "player");
  wiring.Need(hand1, "hand1");
  wiring.Need(hand2, "hand2");
  wiring.Holds(bool(skill) && bool(skillHitVFX), "a ball and its impact");
  wiring.Gesture(playerAnim, "BasicAttack");
}

void Superhero_EnergyBall::OnStart() {
  SuperheroSkill::OnStart();
  playerDefaultRotation = player->Euler();
  // Only 1 and -1 are valid, since each throw switches hands by changing the sign.
  if (spawnIndex != -1) spawnIndex = 1;
}

void Superhero_EnergyBall::OnUpdate() {
  if (FirstTimeOn()) Tutorial().StartRoutine(Tutorial().EnemyHitTut());
  // Must come before the check below, which wants the charge exactly full: 2.99 may grow to 3.006,
  // and the clamp makes it 3 on the next frame.
  ShowCharge();
  if (CooldownController()) return;
  if (!PressedOnWorld() || !toggle->IsOn()) return;

  // A press that meets nothing keeps the last target but still throws.
  if (const auto hit = RaycastPointer(kRayLength)) {
    // Aims at the player's own height, so the body turns without tilting.
    tween::LookAt(*player, Vec3(hit->point.x, player->Position().y, hit->point.z), kAimSeconds);
    targetPos = hit->point;
    targetObject = hit->object;
  }
  StartRoutine(Attack());
}

bool Superhero_EnergyBall::CooldownController() {
  if (cooldown == cdStartValue) return false;
  cooldown += Time().delta;
  return true;
}

Routine Superhero_EnergyBall::Attack() {
  if (TutorialPlaying()) Tutorial().StartRoutine(Tutorial().SecondSkillTut());
  // Emptied before the wait, so a second press during the delay can't start another throw.
  cooldown = 0;
  playerAnim->SetInt(kBasicAttackIndex, spawnIndex);
  playerAnim->SetTrigger("BasicAttack");
  co_await Seconds(attackDelay);

  Object& ball = Instantiate(skill);
  ball.SetPosition((spawnIndex == 1 ? hand2 : hand1)->Position());
  newBall = ball;
  // Changed only after both the animation and the hand have used it, so they agree.
  spawnIndex = -spawnIndex;
  TheCameraRig().Shake(camShakePower);
  TheHaptics().Play(haptic::kLight);
  if (attackSFX) attackSFX->Play();
  StartRoutine(ResetPlayerRotation());
}

Routine Superhero_EnergyBall::ResetPlayerRotation() {
  co_await Seconds(0.5f);
  tween::Rotate(*player, playerDefaultRotation, 0.25f);
}

void Superhero_EnergyBall::OnDisable() {
  // Keeps her from being left facing the last target when the skill is switched off.
  if (player) tween::Rotate(*player, playerDefaultRotation, 0.25f);
}

void Superhero_EnergyBallBullet::OnStart() {
  energyBall = Require<Superhero_EnergyBall>(Search::IncludeHidden);
  // Copied once, so later throws don't bend this ball's path.
  target = energyBall->targetPos;
  if (energyBall->targetObject) enemy = energyBall->targetObject->TryGet<Superhero_HealthController>();
  // At 14 metres a second for 2 seconds, fading starts after about 28 metres. The ball keeps
  // flying while it shrinks and can still hit.
  Invoke(&Superhero_EnergyBallBullet::DestroyBullet, energyBall->bulletRange);
}

void Superhero_EnergyBallBullet::OnUpdate() {
  if (arrived_) return;
  Object& ball = GetObject();
  const Vec3 to = target - ball.Position();
  const float step = energyBall->bulletSpeed * Time().delta;
  // A step at 60 frames a second is about 0.23 metres, far more than kArrival, so without the snap
  // the ball could jump back and forth over its target. It also avoids normalizing a zero vector.
  ball.SetPosition(glm::length(to) <= step ? target : ball.Position() + glm::normalize(to) * step);
  if (glm::distance(ball.Position(), target) <= kArrival) Arrive();
}

void Superhero_EnergyBallBullet::Arrive() {
  arrived_ = true;
  Object& impact = Instantiate(energyBall->skillHitVFX);
  impact.SetPosition(GetObject().Position());
  impact.SetRotation(GetObject().Rotation());
  const auto& tutorial = Require<Superhero_TutorialController>(Search::IncludeHidden);
  if (enemy && !tutorial.isTutPlaying) {
    // Tested before the damage: an enemy at 100 flinches and drops to 20, and the next ball kills
    // it with no flinch.
    if (enemy->health > Superhero_EnergyBall::kFlinchAbove && enemy->anim) enemy->anim->SetTrigger("Hit");
    enemy->health -= Superhero_EnergyBall::kDamage;
  }
  GetObject().Destroy();
}

void Superhero_EnergyBallBullet::DestroyBullet() {
  // The ball may arrive and be destroyed before the shrinking ends.
  tween::Scale(GetObject(), 0.f, 1).OnComplete([ball = Ref<Object>(GetObject())] {
    if (ball) ball->Destroy();
  });
}

}  // namespace vow
