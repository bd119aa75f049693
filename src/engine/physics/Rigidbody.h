#pragma once

#include "engine/scene/Object.h"

namespace vow {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Carries the colliders of its object and of those below it, as one body, and hears of their contacts. Its fields,
/// and its object's pose, may be set at any time.
class Rigidbody : public Component {
 public:
  /// Moved only by code, tweens or its parents. It still pushes other bodies and makes contacts, even with other
  /// kinematic bodies and with plain colliders.
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;             ///< Kilograms.
  float drag = 0;             ///< The share of velocity lost in a second.
  float angularDrag = 0.05f;  ///< The same for spin.
  float friction = 0.6f;
  float bounciness = 0;              ///< 0 to 1.
  glm::bvec3 freezePosition{false};  ///< By world axis.
  glm::bvec3 freezeRotation{false};
  /// For what is small and fast, like an arrow: its contacts are looked for all along the way that it went in each
  /// step, not only where it ended. So one that is put somewhere far also meets all on the way there, unless its
  /// colliders are disabled and enabled again.
  bool continuous = false;

  Vec3 velocity{0};
  Vec3 angularVelocity{0};  ///< Radians a second, about the world's axes.

  // All in world space, and lost on a kinematic body.

  /// Newtons, for the length of the next physics step.
  void AddForce(Vec3 force);
  void AddImpulse(Vec3 impulse);
  void AddAngularImpulse(Vec3 impulse);

 private:
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 angularImpulse_{0};  ///< Waits for the next step, which knows the body's inertia.
};

/// What anything moved by code or tweens needs in order to set off triggers.
Rigidbody& AddKinematicBody(Object& object);

}  // namespace vow
