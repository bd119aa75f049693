#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace vow {

/// A flat shape, known by the distance to its edge: negative inside.
struct Blot {
  Rect bounds;
  std::function<float(Vec2)> distance;

  static Blot Oval(Vec2 centre, Vec2 radii);
  static Blot Disc(Vec2 centre, float radius);
  static Blot Box(Vec2 centre, Vec2 halfSize, float cornerRadius = 0);
  static Blot Polygon(std::vector<Vec2> corners);
  static Blot Heart(Vec2 centre, float radius);
  static Blot Star(Vec2 centre, float radius, int points = 5, float innerShare = 0.5f);
  /// Through points whose z is the line's half width there.
  static Blot Line(std::vector<Vec3> points);
  /// A brush stroke that bends toward `pull`, with its half widths at the start, the middle and the end.
  static Blot Stroke(Vec2 from, Vec2 pull, Vec2 to, Vec3 halfWidths);

  Blot Moved(Vec2 offset) const;
  /// Anticlockwise about `pivot`.
  Blot Turned(float degrees, Vec2 pivot = {}) const;
  /// With x negated.
  Blot Flipped() const;
  /// A negative `amount` shrinks it.
  Blot Grown(float amount) const;
  Blot Outline(float halfWidth) const;

  // `blend` rounds the corners where the two edges meet.

  Blot With(const Blot& other, float blend = 0) const;
  Blot Without(const Blot& other, float blend = 0) const;
  Blot Within(const Blot& other, float blend = 0) const;
  /// The part under, or over, the curve y = `height(x)`.
  Blot Below(std::function<float(float)> height, float blend = 0) const;
  Blot Above(std::function<float(float)> height, float blend = 0) const;
};

}  // namespace vow
