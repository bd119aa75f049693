/*
 * Drags an object with the pointer: the press stores the gap between object and finger, and each
 * held frame eases the object toward finger plus gap, within the bounds, and tilts it by the
 * travel since the press. OnStart saves the pose that ResetPosAndRot tweens back to.
 */
#include "game/runner/tattoo/TattoLevel_ToolMovement.h"

#include "engine/tween/Tween.h"
#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

void TattoLevel_ToolMovement::ResetPosAndRot() {
  tween::Move(GetObject(), startPosition_, kResetSeconds);
  tween::Rotate(GetObject(), startRotation_, kResetSeconds);
}

void TattoLevel_ToolMovement::OnStart() {
  startPosition_ = GetObject().Position();
  startRotation_ = GetObject().Euler();
}

void TattoLevel_ToolMovement::OnUpdate() {
  if (canMove) MouseMovement();
}

void TattoLevel_ToolMovement::MouseMovement() {
  const PointerState pointer = LevelPointer();
  Object& object = GetObject();
  if (pointer.down) {
    offset_ = object.Position() - GetMouseWorldPos(object);
    lastMousePosition_ = pointer.position;
  }
  if (!pointer.held) return;
  const Vec3 finger = GetMouseWorldPos(object) + offset_;
  const Vec3 position = object.Position();
  const Vec3 target{std::clamp(finger.x, minPosX, maxPosX), std::clamp(finger.y, minPosY, maxPosY), position.z};
  // At 60 frames a second the share is 20 / 60, a third of the gap; from 0.05 seconds a frame it
  // is clamped to 1, so a slow frame lands on the target instead of passing it.
  object.SetPosition(position + (target - position) * Clamp01(kFollowRate * Time().delta));
  const Vec2 travel = pointer.position - lastMousePosition_;
  // Vertical travel turns x and horizontal travel turns y: 300 pixels along x clamp to 200, which
  // gives -0.05 * 200 = -10 degrees.
  object.SetEuler({rotationSpeed * std::clamp(travel.y, minRotY, maxRotY),
                   -rotationSpeed * std::clamp(travel.x, minRotX, maxRotX), object.Euler().z});
}

}  // namespace vow
