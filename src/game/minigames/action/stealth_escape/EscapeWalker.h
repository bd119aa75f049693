#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class CharacterController;
class Joystick;

/// What the escapes' walkers share: a walk steered by the stick in world x and z, seen by a camera that looks along -z,
/// and a stop once caught or at the goal.
class EscapeWalker : public Behaviour {
 public:
  float speed = 2.6f;  ///< Metres a second at full tilt; 0 once the walk is over.
  Ref<Joystick> joystick;
  Ref<CharacterController> rb;  ///< On the object that carries this component.
  Ref<Object> charMesh;         ///< Turns toward the move.
  Ref<Animator> anim;
  Ref<Object> tutorial;  ///< The steering hint.
  Ref<Object> cam2;      ///< Live once the walk is over.

  bool isGameStart = false;  ///< Takes input.
  bool Finish = false;       ///< The walk is over.
  bool isCaught = false;     ///< Set by a guard's sight; acted on in the next step.
  bool isMoving = false;

  /// Degrees a second that the walker turns at most.
  static constexpr float kTurnDegreesPerSecond = 720;

  void CheckWiring(Wiring& wiring) const override;

 protected:
  /// One frame of the walk: moves, and turns and walks only on a push off both axes. Caught, it calls Caught instead.
  void Step();
  virtual void Caught() = 0;
  /// Stands still for good and puts the stick away.
  void StopWalking();
};

}  // namespace vow
