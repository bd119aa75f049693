#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace vow {

class Animator;
class AudioSource;
class Superhero_HealthController;
class Superhero_TutorialController;

/// An alien that faces the heroine, steps toward her between shots and shoots bullets that never miss; or the boss,
/// who walks up to her and strikes. Sits beside its Superhero_HealthController.
class Superhero_AlienController : public Behaviour {
 public:
  static constexpr float kStepLength = 2;    ///< Metres along -z, each advance.
  static constexpr float kBossShake = 30;    ///< When a strike lands.
  static constexpr float kTurnDegrees = 12;  ///< At most, each frame.

  Ref<Superhero_HealthController> health;
  Ref<Object> player;  ///< The heroine's body, tagged "Player"; her health is on its parent.
  bool canWalk = true;
  bool canAttack = false;
  bool isBoss = false;
  Ref<Animator> alienAnim;
  Template bullet;
  Ref<Object> bulletSpawnPos;
  std::vector<Template> textHittVFX;  ///< One at random on each hit.
  Template bulletHitVFX;
  Ref<AudioSource> bossAS;   ///< The boss's blow, at its strike's event.
  float attackAmount = 2;    ///< An alien's least pause before a shot, or the boss's wind-up, in seconds.
  float shootDelay = 0.45f;  ///< From "Shoot" to the bullet, after an advance.
  float moveSpeed = 0.8f;    ///< An alien's seconds for an advance; the boss's metres a second.
  float walkDistanceLimit = 6;
  float bulletSpeed = 0.7f;  ///< Seconds of a bullet's flight.
  float damage = 5;
  float aimHeight = 1;  ///< Above her feet, where bullets arrive.

  Routine MoveAndAttack();
  Routine Shoot(float t);
  void BossController();
  Routine BossAttack();
  void CameraShake();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool FightIsOn() const;
  void Hurt(float amount) const;
  void StandDown();

  Ref<Superhero_HealthController> playerHealth_;
  Ref<Superhero_TutorialController> tutorial_;
  Tween advance_;
};

}  // namespace vow
