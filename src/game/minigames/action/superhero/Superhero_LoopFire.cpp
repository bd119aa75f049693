/*
 * Keeps a flame alight while a press is held and there is fuel, and lets its trigger wear down
 * health. Each frame OnUpdate settles the fuel first, then a release, then aim and burning. Attack
 * lights the flame after a delay, and each way of ending it goes through CloseFireAttack.
 * Superhero_FireDamage works only while its object is shown, and reads the damage from the skill.
 */
#include "game/minigames/action/superhero/Superhero_LoopFire.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/minigames/action/superhero/Superhero_HealthController.h"
#include "game/minigames/action/superhero/Superhero_TutorialController.h"

namespace vow {
namespace {

constexpr float kTurnBackSeconds = 0.25f;
constexpr float kLowFuel = 1;  ///< Seconds of fuel at which the tutorial moves on.

/// Euler angles read back as 0 to 360; the aim's limits are about 0.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void Superhero_LoopFire::CheckWiring(Wiring& wiring) const {
  SuperheroSkill::CheckWiring(wiring);
  wiring.Need(player, "player");
  wiring.Need(fireVFX, "fireVFX");
  wiring.Need(fireDamageObj, "fireDamageObj");
  wiring.Need(fireSFX, "fireSFX");
  wiring.Gesture(playerAnim, "FireAttack");
}

void Superhero_LoopFire::OnStart() {
  SuperheroSkill::OnStart();
  playerStartRotation = player->Euler();
  // A pitch read as 352 becomes -8; left as it was, the first drag would clamp it to 8.
  rotationX = Signed(playerStartRotation.x);
  rotationY = Signed(playerStartRotation.y);
}

void Superhero_LoopFire::OnUpdate() {
  if (FirstTimeOn()) {
    isLoopPlayed = true;
    Tutorial().StartRoutine(Tutorial().LoopTut());
  }
  ShowCharge();
  if (CooldownController()) {
    // Guarded by burning_, so the turn back isn't started again on each frame of an empty tank.
    if (burning_) CloseFireAttack();
    return;
  }
  const PointerState pointer = LevelPointer();
  // A release always puts the flame out, over a control too, or it would burn on for free.
  if (pointer.up) {
    if (burning_) CloseFireAttack();
    return;
  }
  if (pointer.overUi || !toggle->IsOn()) return;

  Steer();
  if (pointer.down) StartRoutine(Attack());
  // Only a press that lit the flame spends fuel, and it does so from the press on, the delay
  // before the flame included.
  if (pointer.held && burning_) {
    cooldown -= Time().delta;
    // From a full 3 seconds, this comes after about 2 of burning.
    if (cooldown <= kLowFuel && !isTutPlayed) {
      isTutPlayed = true;
      Tutorial().StartRoutine(Tutorial().ThirdSkillTut());
    }
  }
}

// At 0 with the finger still down nothing refills, so the skill stays locked. On the first frame
// after the lift the fuel grows but the lock still holds; the next frame finds it above 0 and
// clears it.
bool Superhero_LoopFire::CooldownController() {
  if (cooldown != 0) inCooldown = false;
  if (cooldown < cdStartValue && !Pointer().held) cooldown = std::min(cooldown + Time().delta, cdStartValue);
  if (cooldown <= 0) {
    cooldown = 0;
    inCooldown = true;
  }
  return inCooldown;
}

void Superhero_LoopFire::Steer() {
  const PointerState pointer = LevelPointer();
  // Without movement the body is left alone, so a still finger doesn't overwrite its rotation.
  if (!pointer.held || pointer.delta == Vec2(0)) return;
  // A drag of 10 units in a frame of 0.02 seconds turns her 10 * 7 * 0.02 = 1.4 degrees.
  const float rate = touchMovementSpeed * Time().delta;
  rotationX = std::clamp(rotationX - pointer.delta.y * rate, minRotX, maxRotX);
  rotationY = std::clamp(rotationY + pointer.delta.x * rate, minRotY, maxRotY);
  player->SetEuler({rotationX, rotationY, 0});
}

Routine Superhero_LoopFire::Attack() {
  // Set before the wait, so a release during the delay is still seen as one that must close the
  // flame.
  burning_ = true;
  fireSFX->Play();
  playerAnim->SetBool("FireAttack", true);
  co_await Seconds(attackDelay);
  fireVFX->Play();
  fireDamageObj->Show();
  TheCameraRig().Shake(camShakePower);
  TheHaptics().Play(haptic::kMedium);
}

void Superhero_LoopFire::CloseFireAttack() {
  // Comes first, or an Attack still waiting would show the flame after it was put out.
  StopAllRoutines();
  burning_ = false;
  // The references are tested because this also runs from OnDisable, when their objects may be
  // gone.
  if (fireSFX) fireSFX->Stop();
  if (playerAnim) playerAnim->SetBool("FireAttack", false);
  if (fireVFX) fireVFX->Stop();
  if (fireDamageObj) fireDamageObj->Hide();
  if (player) TurnBack();
}

void Superhero_LoopFire::TurnBack() {
  tween::Rotate(*player, playerStartRotation, kTurnBackSeconds).OnComplete(*this, [this] {
    // The stored aim changes only once the turn is done, so the next drag starts from the pose she
    // is then in.
    rotationX = Signed(playerStartRotation.x);
    rotationY = Signed(playerStartRotation.y);
  });
}

Routine Superhero_LoopFire::ResetPlayerRotation() {
  co_await Seconds(0.5f);
  TurnBack();
}

void Superhero_LoopFire::OnDisable() { CloseFireAttack(); }

void Superhero_FireDamage::OnStart() { fire = Require<Superhero_LoopFire>(Search::IncludeHidden); }

void Superhero_FireDamage::OnTriggerStay(Collider& other) {
  auto* target = other.GetObject().TryGet<Superhero_HealthController>();
  const auto* tutorial = Find<Superhero_TutorialController>(Search::IncludeHidden);
  // Counted in physics steps, not seconds: at 1 damage, 100 health lasts 100 steps. Nothing is
  // hurt while a tutorial plays.
  if (target && !(tutorial && tutorial->isTutPlaying)) target->health -= fire->damage;
}

}  // namespace vow
