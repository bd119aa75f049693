#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class SkillToggle;
class Superhero_TutorialController;

/// What the three skills share: the toggle they sit on, a charge that fills in game seconds, and the heroine's
/// animator. Each acts only while its toggle is on, and the panel they sit under is hidden during a roof change.
class SuperheroSkill : public Behaviour {
 public:
  float cooldown = 3;          ///< The full charge, in seconds; while the game runs, the charge now.
  float attackDelay = 0.3f;    ///< Seconds from the attack's gesture to its effect.
  float camShakePower = 2;     ///< When the effect appears.
  Ref<Animator> playerAnim;    ///< The heroine's.
  Ref<AudioSource> attackSFX;  ///< Played as the effect appears.

  Ref<SkillToggle> toggle;  ///< The one on this object, taken at start; its ring is the charge gauge.
  float cdStartValue = 0;   ///< The full charge, kept at start.

  void CheckWiring(Wiring& wiring) const override;

 protected:
  void OnStart() override;
  /// Clamps the charge and shows it on the ring.
  void ShowCharge();
  /// The first frame the toggle is on, true once.
  bool FirstTimeOn();
  Superhero_TutorialController& Tutorial() const;
  bool TutorialPlaying() const;
  /// A press this frame that belongs to the level, not to a control.
  static bool PressedOnWorld();

 private:
  bool seenOn_ = false;
  Ref<Superhero_TutorialController> tutorial_;
};

}  // namespace vow
