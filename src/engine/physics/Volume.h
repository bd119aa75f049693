#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Raycast.h"

namespace vow {

/// A collider's shape where it stands in the world, with its scale applied.
struct Volume {
  ColliderShape shape = ColliderShape::Box;
  Vec3 centre{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 half{0};  ///< Half its size. For a sphere or a capsule, x is the radius.
  /// For a hull, scaled, from the centre and along the volume's own axes. Shared, since a volume is copied often.
  std::shared_ptr<const std::vector<Vec3>> corners;

  static Volume Of(const Collider& collider);

  /// Half the size of the box around it along the world's axes.
  Vec3 Reach() const;
  /// Where `ray` enters it, without the links to the collider.
  std::optional<RayHit> Cast(const Ray& ray) const;
};

}  // namespace vow
