#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace vow {

/// `vector` at length 1; up when it has no length.
inline Vec3 Direction(Vec3 vector) {
  const float squared = glm::dot(vector, vector);
  return squared > 1e-36f ? vector / std::sqrt(squared) : kUp;
}

/// A point on a level circle, `turns` of the way round from +z through +x.
inline Vec3 Around(float turns, float radius, float y = 0) {
  return {radius * std::sin(turns * kTau), y, radius * std::cos(turns * kTau)};
}

template <class Point>
Point Bezier(Point start, Point control, Point end, float t) {
  return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

/// The smooth curve through two or more points, from the first at 0 to the last at 1.
template <class Point>
Point Spline(const std::vector<Point>& points, float t) {
  const int spans = int(points.size()) - 1;
  t = Clamp01(t) * float(spans);
  const int span = std::min(int(t), spans - 1);
  t -= float(span);
  const Point b = points[span];
  const Point c = points[span + 1];
  const Point a = span > 0 ? points[span - 1] : 2.f * b - c;
  const Point d = span + 2 <= spans ? points[span + 2] : 2.f * c - b;
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

/// The corners of a flat, closed figure that does not cross itself, in either order.
using Outline = std::vector<Vec2>;

/// `curve` from 0 up to 1 in `steps` corners (fewer at the coarse level).
Outline Trace(const std::function<Vec2(float)>& curve, int steps);
Outline EllipseOutline(Vec2 radii, int steps = 20);
/// Centred on the origin.
Outline RoundedOutline(Vec2 size, float radius, int cornerSteps = 3);
/// A doorway or window with a round top, standing on the origin.
Outline ArchOutline(float width, float height, int steps = 12);
Outline HeartOutline(float radius, int steps = 24);
Outline FlowerOutline(float radius, int petals = 5);
/// With a point straight up.
Outline StarOutline(float radius, float innerRadius, int points = 5);
/// Rounds every corner by cutting it off, which doubles the corners each pass.
Outline Soften(Outline outline, int passes = 1);

/// Negative inside.
float OutlineDistance(const Outline& outline, Vec2 point);

}  // namespace vow
