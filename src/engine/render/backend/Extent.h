/*
 * Upright boxes, and the six planes of a view that cull them. A box grows through Include, and the
 * frustum tests it by its centre and half size.
 */
#pragma once

#include <array>
#include <limits>

#include "engine/base/Math.h"

namespace vow {

/// An upright box around some points.
struct Extent {
  // Starting with min above max marks the box as empty and lets the first point included set both.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Reach() const { return (max - min) * 0.5f; }
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::min(glm::max(point, min), max)); }

  void Include(Vec3 point) { Include(Extent{point, point}); }
  void Include(const Extent& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  Extent Transformed(const Mat4& transform) const {
    if (Empty()) return {};
    const Vec3 centre(transform * Vec4(Centre(), 1));
    // Absolute columns give the upright box around the turned one: a reach of (2, 1, 0) turned a
    // quarter about z becomes (1, 2, 0).
    const Vec3 reach = glm::mat3(glm::abs(transform[0]), glm::abs(transform[1]), glm::abs(transform[2])) * Reach();
    return {centre - reach, centre + reach};
  }
};

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      // In clip space a point is inside while -w <= x <= w, and likewise for y and z; this plane
      // is the half x + w >= 0.
      planes_[2 * axis] = rows[3] + rows[axis];
      planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  bool Touches(const Extent& box) const {
    if (box.Empty()) return false;
    const Vec4 centre(box.Centre(), 1);
    const Vec3 reach = box.Reach();
    return std::all_of(planes_.begin(), planes_.end(), [&](const Vec4& plane) {
      // Adds the box's reach toward the plane, so a box fails only when it lies wholly behind one
      // plane. Some boxes just outside a corner of the view still pass.
      return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace vow
