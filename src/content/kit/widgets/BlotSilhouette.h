#pragma once

#include "content/kit/painting/Blot.h"
#include "engine/ui/Picture.h"

namespace vow {

/// The blot that `recipe` makes, within -1 to 1. `recipe` is a lambda that captures nothing, and runs once.
template <class Recipe>
Silhouette SilhouetteOf(Recipe /*recipe*/) {
  return {[](Vec2 point) {
    static const Blot blot = Recipe()();
    return blot.distance(point);
  }};
}

/// A line of even width with round ends.
inline Blot EvenLine(std::initializer_list<Vec2> points, float halfWidth) {
  std::vector<Vec3> line;
  for (const Vec2& point : points) line.emplace_back(point, halfWidth);
  return Blot::Line(std::move(line));
}

}  // namespace vow
