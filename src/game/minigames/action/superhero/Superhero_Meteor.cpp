/*
 * Turns a tap on the world into a delayed meteor strike while this skill's toggle is on. OnUpdate
 * aims and starts Attack, which restarts the cooldown, waits and spawns the rock at targetPos. The
 * rock's own Superhero_MeteorDamage then finds the skill and takes its damage from the health
 * controllers it enters.
 */
#include "game/minigames/action/superhero/Superhero_Meteor.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/ToggleGroup.h"
#include "game/minigames/action/superhero/Superhero_HealthController.h"
#include "game/minigames/action/superhero/Superhero_TutorialController.h"

namespace vow {

void Superhero_Meteor::CheckWiring(Wiring& wiring) const {
  SuperheroSkill::CheckWiring(wiring);
  wiring.Holds(bool(skill), "a meteor to call down");
  wiring.Gesture(playerAnim, "Meteor");
}

void Superhero_Meteor::OnUpdate() {
  if (FirstTimeOn()) {
    hitGroundTutPlayed = true;
    Tutorial().StartRoutine(Tutorial().GroundHitTut());
  }
  ShowCharge();
  // While the skill recharges, the tap below is not read at all, so a tap made too early is
  // dropped and not queued.
  if (CooldownController()) return;
  if (!PressedOnWorld() || !toggle->IsOn()) return;
  if (const auto hit = RaycastPointer(range, layer)) targetPos = hit->point;
  StartRoutine(Attack());
}

bool Superhero_Meteor::CooldownController() {
  if (cooldown == cdStartValue) return false;
  cooldown += Time().delta;
  return true;
}

Routine Superhero_Meteor::Attack() {
  if (TutorialPlaying()) Tutorial().StartRoutine(Tutorial().EndOfTut());
  // Reset before the wait, so the recharge counts from the throw and not from the landing.
  cooldown = 0;
  playerAnim->SetTrigger("Meteor");
  co_await Seconds(attackDelay);

  Object& rock = Instantiate(skill);
  rock.SetPosition(targetPos);
  rock.SetEuler({-90, 0, 0});
  TheCameraRig().Shake(camShakePower);
  TheHaptics().Play(haptic::kHeavy);
  if (attackSFX) attackSFX->Play();
}

void Superhero_MeteorDamage::OnStart() { meteor = Require<Superhero_Meteor>(Search::IncludeHidden); }

void Superhero_MeteorDamage::OnTriggerEnter(Collider& other) {
  // With the default damage of 150, a target at 200 is left with 50.
  if (auto* target = other.GetObject().TryGet<Superhero_HealthController>()) target->health -= meteor->damage;
}

}  // namespace vow
