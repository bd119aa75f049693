/*
 * Builds colliders of every shape through one helper and enrols them with the physics world while
 * they are enabled. The shapes differ in the size given for the box around them, and a hull also
 * takes its corners.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace vow {
namespace {

Collider& AddCollider(Object& object, ColliderShape shape, Vec3 size, Vec3 centre) {
  // The fields can be set after Add, since PhysicsWorld compares them afresh at each Refresh.
  auto& collider = object.Add<Collider>();
  collider.shape = shape;
  collider.size = size;
  collider.centre = centre;
  return collider;
}

}  // namespace

void Collider::OnEnable() { ThePhysics().Add(*this); }

void Collider::OnDisable() { ThePhysics().Remove(*this); }

Collider& AddBoxCollider(Object& object, Vec3 size, Vec3 centre) {
  return AddCollider(object, ColliderShape::Box, size, centre);
}

Collider& AddSphereCollider(Object& object, float radius, Vec3 centre) {
  return AddCollider(object, ColliderShape::Sphere, Vec3(2 * radius), centre);
}

Collider& AddCapsuleCollider(Object& object, float radius, float height, Vec3 centre) {
  // A radius of 0.5 and a height of 2 give a box of (1, 2, 1), caps included.
  return AddCollider(object, ColliderShape::Capsule, {2 * radius, height, 2 * radius}, centre);
}

Collider& AddHullCollider(Object& object, std::vector<Vec3> corners, Vec3 centre) {
  Collider& collider = AddCollider(object, ColliderShape::Hull, Vec3(1), centre);
  collider.corners = std::move(corners);
  return collider;
}

Collider& AddSurfaceCollider(Object& object, Vec2 size, Vec3 centre) {
  return AddCollider(object, ColliderShape::Surface, Vec3(size, 0), centre);
}

}  // namespace vow
