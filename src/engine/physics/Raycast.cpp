/*
 * Offers the physics world's queries as free functions, so that callers need not reach for the
 * world itself.
 */
#include "engine/physics/Raycast.h"

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace vow {

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers) {
  return ThePhysics().Raycast(ray, length, layers);
}

std::optional<RayHit> SweepCollider(const Collider& collider, Vec3 motion, float shrink, LayerMask layers) {
  return ThePhysics().Sweep(collider, motion, shrink, layers);
}

std::optional<RayHit> RaycastPointer(float length, LayerMask layers) {
  const Camera* camera = Camera::TryMain();
  // Without a main camera there is no ray to cast, and the result is the same as for a miss.
  if (!camera) return {};
  return Raycast(camera->ScreenRay(Pointer().position), length, layers);
}

}  // namespace vow
