/*
 * Turns the pointer's place on the screen into world movement, holding the object at its own depth
 * in the camera's view.
 */
#include "game/core/shapes/DragAtDepth.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace vow {

Vec3 GetMouseWorldPos(const Object& object) {
  const Camera& camera = Camera::Main();
  return camera.ScreenToWorld(Pointer().position, camera.WorldToScreen(object.Position()).z);
}

// The clamp prevents overshoot: rate 10 over 0.02 seconds closes a fifth of the distance, while
// over 0.2 seconds it lands exactly on the target.
Vec3 FollowStep(Vec3 from, Vec3 to, float rate) { return Lerp(from, to, Clamp01(rate * Time().delta)); }

void DragGrip::Slide(Object& object, float rate, const Rect& bounds) const {
  const Vec3 from = object.Position();
  const Vec3 target = Target(object);
  // The second component holds the world z.
  const Vec2 ground = glm::clamp(Vec2(target.x, target.z), bounds.min, bounds.max);
  object.SetPosition(FollowStep(from, {ground.x, from.y, ground.y}, rate));
}

}  // namespace vow
