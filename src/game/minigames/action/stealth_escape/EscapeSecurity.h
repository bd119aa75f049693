#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace vow {

class Animator;
class AudioSource;

/// A guard who walks back and forth along x, each leg taking exactly `speed` seconds, and who turns on whoever his
/// sight catches and shoots.
class EscapeSecurity : public Behaviour {
 public:
  /// From the catch to the turn, and from the turn to the shot.
  static constexpr float kTurnDelay = 0.5f, kShotDelay = 0.5f;
  /// The turn to each end's facing, and the turn onto the caught one.
  static constexpr float kPatrolTurnSeconds = 1, kAimSeconds = 0.5f;

  Ref<Object> pos1, pos2;  ///< The ends: their world x and their facing.
  int posNum = 0;          ///< 0: the next leg goes to `pos2`; 1: to `pos1`; any other: he stands.
  float speed = 4;         ///< Seconds a leg.
  Ref<Animator> anim;
  Ref<Object> radar;  ///< His sight; hidden as he shoots.
  Ref<Object> bride;  ///< Whom he caught.
  bool haveProjectile = true;
  Template projectile;  ///< The shot.
  Ref<Object> projectilePose;
  Ref<AudioSource> shotSource;  ///< Sounds the shot.

  bool isCaught = false;
  bool control = false;  ///< The catch is handled.

  /// Turns on the caught one; reached by a delayed call.
  void Catch();
  /// Fires; reached by a delayed call.
  void Projectile();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(Patrol()); }
  void OnUpdate() override;
  Routine Patrol();
};

}  // namespace vow
