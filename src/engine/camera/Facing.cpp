/*
 * Turns objects to a direction: TurnToward by a limited step, FaceCamera all the way at once. Both
 * write the rotation only when it changes.
 */
#include "engine/camera/Facing.h"

#include "engine/render/Camera.h"

namespace vow {

bool TurnToward(Object& object, Vec3 heading, float maxDegrees) {
  heading.y = 0;
  if (glm::length(heading) < 1e-6f) return true;
  const Quat wanted = LookRotation(glm::normalize(heading));
  const Quat turned = RotateTowards(object.Rotation(), wanted, maxDegrees);
  if (turned != object.Rotation()) object.SetRotation(turned);
  // RotateTowards may return `wanted` negated, which is the same rotation.
  return turned == wanted || turned == -wanted;
}

void FaceCamera::OnLateUpdate() {
  const Camera* camera = Camera::TryMain();
  if (!camera) return;
  const Object& eye = camera->GetObject();
  // The view direction, not the line to the camera, so that objects off to the side stay parallel
  // to the picture.
  Vec3 view = eye.Forward();
  if (upright) view.y = 0;
  // With the camera looking straight up or down, an upright object has no heading to take and
  // keeps its last.
  if (glm::length(view) < 1e-6f) return;
  const Quat facing = LookRotation(glm::normalize(view), upright ? kUp : eye.Up());
  if (facing != GetObject().Rotation()) GetObject().SetRotation(facing);
}

}  // namespace vow
