#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class Superhero_AlienController;

/// The rooftop fight's stages: when a roof's aliens are all down, the heroine runs to its edge and jumps to the next,
/// whose aliens then wake. The boss waits on the third. It sits on the object that carries her.
class Superhero_GameFlow : public Behaviour {
 public:
  using Roof = std::vector<Ref<Superhero_AlienController>>;

  static constexpr float kRunSeconds = 1, kJumpSeconds = 1.5f, kJumpHeight = 3;
  static constexpr float kBossBarSeconds = 5;  ///< From roof 2's clearing.

  float openEnemiesDelay = 2.8f;  ///< From the start of the run until the new roof's aliens may attack.
  float runDelay = 1;             ///< From a roof's clearing until the run.
  Ref<Object> bossHealthBar;
  Ref<Object> roof2RunTarget, roof3RunTarget;
  Ref<Object> roof2JumpTarget, roof3JumpTarget;
  Roof roof1, roof2, roof3;  ///< The living aliens of each roof.
  Ref<Object> skills;        ///< The skill toggles' panel.
  Ref<Animator> anim;        ///< The heroine's.
  bool roof1Changed = false, roof2Changed = false;
  /// Taken by the first fall that ends the fight, the boss's or the heroine's; the other then changes nothing.
  Once fightOver;

  Routine ChangeRoof(Roof* theRoof, Ref<Object> runTarget, Ref<Object> jumpTarget);
  Routine OpenBossHealthBar();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
};

}  // namespace vow
