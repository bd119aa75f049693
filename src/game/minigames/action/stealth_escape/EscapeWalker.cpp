/*
 * Turns the stick into movement, facing and animation for one frame, and ends the walk. Derived
 * classes decide when to call Step, and their Caught has to end the walk.
 */
#include "game/minigames/action/stealth_escape/EscapeWalker.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Facing.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Joystick.h"
#include "game/core/shapes/Names.h"

namespace vow {

void EscapeWalker::Step() {
  const float h = joystick->Horizontal(), v = joystick->Vertical();
  // The camera looks along -z, so up on the stick is away from it and right is the screen's right.
  const Vec3 heading{-h, 0, -v};
  // Full right, h = 1 and v = 0, moves 2.6 metres a second along -x.
  rb->Move(speed * heading);
  // The flag is not cleared here, so Caught would run again on each further Step.
  if (isCaught) {
    Caught();
    return;
  }
  // A push along exactly one axis matches neither branch: the walker moves, but keeps its last
  // facing and animation.
  if (h != 0 && v != 0) {
    isMoving = true;
    anim->SetBool("Walk", true);
    TurnToward(*charMesh, heading, kTurnDegreesPerSecond * Time().delta);
  } else if (h == 0 && v == 0) {
    isMoving = false;
    anim->SetBool("Walk", false);
  }
}

void EscapeWalker::StopWalking() {
  Finish = true;
  isMoving = false;
  speed = 0;
  joystick->GetObject().Hide();
  anim->SetBool("Walk", false);
}

void EscapeWalker::CheckWiring(Wiring& wiring) const {
  wiring.Need(joystick, "joystick");
  wiring.Need(rb, "rb");
  wiring.Need(charMesh, "charMesh");
  wiring.Need(tutorial, "tutorial");
  wiring.Need(cam2, "cam2");
  wiring.Gesture(anim, "Walk");
  wiring.Holds(!rb || &rb->GetObject() == &GetObject(), "the walker on the object with its capsule");
  wiring.Tagged(Ref(GetObject()), kPlayerTag);
}

}  // namespace vow
