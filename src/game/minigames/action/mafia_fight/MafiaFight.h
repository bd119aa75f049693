#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class Image;

/// The freed heroine's fist fight with a guard: taps make her attack, and after two of her hits, or five seconds with
/// no tap, the guard hits back. It starts when its object is first shown, and hands over to the walk out.
class MafiaFight : public Behaviour {
 public:
  /// Health a hit takes, and what a full bar stands for.
  static constexpr float kHitDamage = 20, kFullHealth = 100;
  /// Seconds without a tap before the guard takes his turn, and that one tap keeps her fighting.
  static constexpr float kGuardWaits = 5, kTapLasts = 1;
  /// From her fall to the fail panel.
  static constexpr float kFailSeconds = 2;
  /// The hand-over to the walk: the pause, the fade, and the swap under it.
  static constexpr float kPauseSeconds = 2, kFadeSeconds = 2, kSwapSeconds = 1;

  Ref<Animator> mainCharacter;
  Ref<Animator> enemyCharacter;  ///< The guard's collider and body are on the parent of its object.
  Ref<Image> enemyHB, playerHB;  ///< Their fills show the healths; the parent of `enemyHB` is the bars' panel.
  Ref<Object> tutorial;
  Ref<Object> fightCam, escapeCam, charMain, tavan, escapeChar, floatingJoystick, tutorial2;

  float enemyHealth = kFullHealth, playerHealth = kFullHealth;
  int attackCount = 0;  ///< Her hits since the guard's last; above 1 is the guard's turn.
  float fightTime = 0;  ///< Since the last counted tap, or the last timeout.
  bool dead = false;    ///< The fight is decided.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  /// Once a fighter falls, neither attacks again: the winner's "Fight" would beat on the fallen one.
  void StopFighting();
  Routine HandOver();
};

/// On each fighter's animated object: the attack clips' moments of impact.
class MafiaAnimatorEvents : public Behaviour {
 public:
  bool isEnemy = false;
  Ref<MafiaFight> mafiaFight;
  Ref<Animator> enemyAnimator;  ///< The opponent's, which takes the hit.
  Ref<Object> charWoman;        ///< The heroine's fight object.
  Ref<AudioSource> source;
  AudioClip punchSFX, kickSFX;

  void Punch();
  void Kick();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void Land(const AudioClip& sound, const char* reaction);
};

}  // namespace vow
