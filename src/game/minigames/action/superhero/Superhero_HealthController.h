#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vow {

class Animator;
class Image;
class Superhero_GameFlow;

/// The health of the heroine, of an alien or of the boss. At 0 an alien falls, the boss's fall wins the fight and the
/// heroine's loses it; the fight ends once, whichever comes first.
class Superhero_HealthController : public Behaviour {
 public:
  static constexpr float kWinSeconds = 4;   ///< From the boss's fall to the win.
  static constexpr float kFailSeconds = 1;  ///< From the heroine's fall to the fail.

  float health = 100;
  float bossMaxHealth = 0;   ///< The boss's health at start.
  Ref<Image> bossHealthBar;  ///< The boss's fill; its parent is the bar, which the heroine's fall hides too.
  Ref<Animator> anim;        ///< Whose "Dead" plays at 0, and an enemy's "Hit".
  bool isPlayer = false, isBoss = false;
  bool isDead = false;
  Ref<Superhero_GameFlow> gameFlow;

  void Win();
  void Fail();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Fall();
  Routine WinSequence();
  Routine FailSequence();
  void CloseTheFight();

  bool sequenceStarted_ = false;
  float shownFill_ = -1;
  Tween fill_;
};

}  // namespace vow
