#pragma once

#include "engine/scene/Scene.h"
#include "game/minigames/action/superhero/SuperheroSkill.h"

namespace vow {

class Superhero_HealthController;

/// The first skill: a tap on the world throws a ball of energy from one hand and then the other at what was tapped.
/// Sits on its skill toggle.
class Superhero_EnergyBall : public SuperheroSkill {
 public:
  static constexpr float kDamage = 80;       ///< Each ball that arrives.
  static constexpr float kFlinchAbove = 50;  ///< Health above which a hit makes the enemy flinch.

  Ref<Object> player;  ///< The heroine's body, turned to aim.
  Vec3 playerDefaultRotation{0};
  Ref<Object> hand1, hand2;  ///< The throwing hands.
  int spawnIndex = 1;        ///< The next throw's hand: 1 is hand2, -1 is hand1.
  Template skill;            ///< The ball, with a Superhero_EnergyBallBullet.
  Template skillHitVFX;      ///< Where it lands.
  float bulletSpeed = 14;    ///< Metres a second.
  float bulletRange = 2;     ///< Seconds it flies before it fades.

  Vec3 targetPos{0};  ///< The last point aimed at; the origin until the first.
  Ref<Object> targetObject;
  Ref<Object> newBall;
  bool hitEnemyTutPlayed = false;

  Routine Attack();
  /// Whether it may not throw this frame; charges meanwhile.
  bool CooldownController();
  Routine ResetPlayerRotation();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
};

/// The ball in flight, toward the point aimed at when it was thrown.
class Superhero_EnergyBallBullet : public Behaviour {
 public:
  Ref<Superhero_EnergyBall> energyBall;
  Vec3 target{0};
  Ref<Superhero_HealthController> enemy;  ///< Of the object aimed at, if it has one.

  /// Shrinks it to nothing over a second, and then it is gone.
  void DestroyBullet();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Arrive();

  bool arrived_ = false;
};

}  // namespace vow
