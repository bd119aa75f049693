#pragma once

#include <array>
#include <span>

#include "engine/base/Math.h"

namespace vow {

/// What is left of a rectangle after straight cuts.
class Polygon {
 public:
  static constexpr std::size_t kMostCorners = 8;

  explicit Polygon(const Rect& rect)
      : corners_{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)} {}

  /// Keeps the points where line.x * x + line.y * y + line.z is not negative.
  void Cut(Vec3 line);

  /// Anticlockwise; none when nothing is left.
  std::span<const Vec2> Corners() const { return {corners_.data(), count_}; }

 private:
  std::array<Vec2, kMostCorners> corners_;
  std::size_t count_ = 4;
};

}  // namespace vow
