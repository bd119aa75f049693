#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace vow {

enum class ColliderShape {
  Box,
  Sphere,
  Capsule,  ///< Along its own y.
  Surface,  ///< A flat rectangle in its own x and y, whose ray hits carry a texture coordinate.
  Hull,     ///< The convex shape around `corners`.
};

/// A shape that rays and touches hit and that bodies meet. It follows its object's pose and scale, and its fields may
/// change at any time. Two colliders make contacts only if a Rigidbody carries at least one of them. One that is
/// disabled, hidden or destroyed drops out of its contacts without an exit.
class Collider : public Component {
 public:
  ColliderShape shape = ColliderShape::Box;
  Vec3 size{1};  ///< Of the box around the shape.
  Vec3 centre{0};
  bool isTrigger = false;  ///< Reports overlaps and blocks nothing.
  /// For a hull, from `centre`, in the object's space; `size` then plays no part.
  std::vector<Vec3> corners;

  Collider& AsTrigger() {
    isTrigger = true;
    return *this;
  }
  /// Whether its object carries `tag`.
  bool HasTag(std::string_view tag) const { return GetObject().tag == tag; }
  Vec3 WorldCentre() const { return GetObject().ToWorld(centre); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Two solid colliders that met, as one of them sees it.
struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;  ///< Away from `other`.
};

Collider& AddBoxCollider(Object& object, Vec3 size, Vec3 centre = {});
Collider& AddSphereCollider(Object& object, float radius, Vec3 centre = {});
/// `height` includes both caps.
Collider& AddCapsuleCollider(Object& object, float radius, float height, Vec3 centre = {});
/// The texture coordinate runs from (0, 0) at the -x, -y corner to (1, 1).
Collider& AddSurfaceCollider(Object& object, Vec2 size, Vec3 centre = {});
/// Around all of `corners`, which should be at least four and not all in a plane.
Collider& AddHullCollider(Object& object, std::vector<Vec3> corners, Vec3 centre = {});

}  // namespace vow
