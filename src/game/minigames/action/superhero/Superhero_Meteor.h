#pragma once

#include "engine/physics/Raycast.h"
#include "engine/scene/Scene.h"
#include "game/minigames/action/superhero/SuperheroSkill.h"

namespace vow {

/// The third skill: a tap on the roof calls a meteor down on that spot, which hurts all it lands among. Sits on its
/// skill toggle.
class Superhero_Meteor : public SuperheroSkill {
 public:
  float range = 200;                   ///< Metres of the aiming ray.
  LayerMask layer = kTouchableLayers;  ///< What the aiming ray can hit.
  Template skill;                      ///< The meteor, with a Superhero_MeteorDamage on its trigger.
  float damage = 150;                  ///< From each that it lands among.
  Vec3 targetPos{0};
  bool hitGroundTutPlayed = false;

  Routine Attack();
  bool CooldownController();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
};

/// On the meteor's trigger: each enemy that comes into it loses the meteor's damage, once for each entry.
class Superhero_MeteorDamage : public Behaviour {
 public:
  Ref<Superhero_Meteor> meteor;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vow
