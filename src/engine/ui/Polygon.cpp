/*
 * Trims a convex polygon by a line, walking its edges in order and adding a corner wherever an
 * edge crosses.
 */
#include "engine/ui/Polygon.h"

#include <utility>

namespace vow {

void Polygon::Cut(Vec3 line) {
  const auto before = corners_;
  const std::size_t count = std::exchange(count_, 0);
  // One edge can add two corners, its start and a crossing, so room for both is needed.
  for (std::size_t index = 0; index < count && count_ + 2 <= kMostCorners; ++index) {
    const Vec2 from = before[index];
    const Vec2 to = before[(index + 1) % count];
    const float fromSide = glm::dot(line, Vec3(from, 1));
    const float toSide = glm::dot(line, Vec3(to, 1));
    if (fromSide >= 0) corners_[count_++] = from;
    // Sides of 3 and -1 put the crossing at 0.75 of the edge.
    if (fromSide * toSide < 0) corners_[count_++] = Lerp(from, to, fromSide / (fromSide - toSide));
  }
  if (count_ < 3) count_ = 0;
}

}  // namespace vow
