#pragma once

#include "game/minigames/action/superhero/SuperheroSkill.h"

namespace vow {

class ParticleSystem;

/// The second skill: fire breathed for as long as the finger is held, aimed by dragging. Its charge is fuel, which
/// burns while held and comes back at a second a second while the finger is up. Sits on its skill toggle.
class Superhero_LoopFire : public SuperheroSkill {
 public:
  Ref<Object> player;  ///< The heroine's body, turned to aim.
  Vec3 playerStartRotation{0};
  float rotationX = 0, rotationY = 0;  ///< The aim's pitch and yaw, in degrees.
  float minRotX = -8, maxRotX = 8, minRotY = -40, maxRotY = 40;
  float touchMovementSpeed = 7;  ///< Degrees per screen unit of drag, per second.
  float damage = 1;              ///< Health taken from each target in the flame, each physics step.
  Ref<ParticleSystem> fireVFX;
  Ref<Object> fireDamageObj;  ///< The flame's trigger, with a Superhero_FireDamage.
  Ref<AudioSource> fireSFX;   ///< Loops.
  bool inCooldown = false;    ///< The fuel ran out; it stays out until the finger is lifted.
  bool isLoopPlayed = false, isTutPlayed = false;

  Routine Attack();
  bool CooldownController();
  /// Puts the flame out at once, a flame still to come included.
  void CloseFireAttack();
  Routine ResetPlayerRotation();
  bool Burning() const { return burning_; }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Steer();
  void TurnBack();

  bool burning_ = false;  ///< From the press to the flame's end.
};

/// The flame's trigger: it burns whatever has health inside it, each physics step.
class Superhero_FireDamage : public Behaviour {
 public:
  Ref<Superhero_LoopFire> fire;

 private:
  void OnStart() override;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace vow
