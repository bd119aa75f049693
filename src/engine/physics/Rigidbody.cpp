/*
 * Enrols bodies with the physics world while they are enabled, and gathers pushes for its next
 * step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace vow {

// A force acting for one frame is an impulse: the velocity changes by force * kFrameSeconds /
// mass.
void Rigidbody::AddForce(Vec3 force) { AddImpulse(force * kFrameSeconds); }

void Rigidbody::AddImpulse(Vec3 impulse) {
  if (!isKinematic) velocity += impulse / mass;
}

void Rigidbody::AddAngularImpulse(Vec3 impulse) {
  if (!isKinematic) angularImpulse_ += impulse;
}

void Rigidbody::OnEnable() { ThePhysics().Add(*this); }

void Rigidbody::OnDisable() { ThePhysics().Remove(*this); }

Rigidbody& AddKinematicBody(Object& object) {
  auto& body = object.Add<Rigidbody>();
  body.isKinematic = true;
  return body;
}

}  // namespace vow
