#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace vow {

/// A smooth curve through points, measured in metres along it.
class Path {
 public:
  Path() = default;
  /// A `closed` path leads from the last point back to the first.
  explicit Path(const std::vector<Vec3>& points, bool closed = false);

  float Length() const { return samples_.empty() ? 0 : samples_.back().distance; }
  /// Brings a distance onto the path: round again on a closed one, to the nearer end on an open one.
  float Confine(float distance) const;
  Vec3 PointAt(float distance) const;
  /// Of length 1.
  Vec3 DirectionAt(float distance) const;

 private:
  struct Sample {
    Vec3 point{0};
    Vec3 direction = kForward;
    float distance = 0;
  };

  Sample At(float distance) const;

  std::vector<Sample> samples_;
  bool closed_ = false;
};

}  // namespace vow
