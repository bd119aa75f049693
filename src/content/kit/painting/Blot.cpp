/*
 * Describes flat shapes as functions that give the signed distance from a point to an edge, each
 * with a rectangle around its inside. The basic shapes write such a function directly, and Heart,
 * Star and Stroke reduce to Line or Polygon. The edits leave their blot alone and return a new
 * one, whose function holds copies of the earlier functions and calls them when it is asked for a
 * distance. Moves and turns therefore work backwards, on the point and not on the shape, while the
 * bounds go forwards.
 */
#include "content/kit/painting/Blot.h"

#include <limits>

namespace vow {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
// Inside out on purpose: the first point that Including adds becomes both its min and its max.
constexpr Rect kNowhere{Vec2(kFar), Vec2(-kFar)};

float Union(float a, float b, float blend) {
  if (blend <= 0) return std::min(a, b);
  // Where the distances differ by less than `blend`, the result dips below the smaller one, by a
  // quarter of `blend` at most: 0 and 0 with a blend of 0.4 give -0.1. Further apart it is the
  // plain minimum.
  const float overlap = std::max(blend - std::abs(a - b), 0.f) / blend;
  return std::min(a, b) - overlap * overlap * blend / 4;
}

// What lies in both shapes is what lies outside the union of their outsides, hence the three minus
// signs.
float Intersection(float a, float b, float blend) { return -Union(-a, -b, blend); }

Rect Including(const Rect& bounds, Vec2 point, float margin = 0) {
  return {glm::min(bounds.min, point - margin), glm::max(bounds.max, point + margin)};
}

/// How far along the segment its nearest point to `point` is, 0 to 1.
float Along(Vec2 from, Vec2 to, Vec2 point) {
  // The floor lets a segment without length count as its first point instead of dividing by 0.
  return Clamp01(glm::dot(point - from, to - from) / std::max(glm::dot(to - from, to - from), 1e-12f));
}

Vec2 Turn(Vec2 point, Vec2 pivot, Vec2 direction) {
  const Vec2 offset = point - pivot;
  // `direction` holds the cosine and sine of the angle: (0, 1) takes the offset (1, 0) to (0, 1),
  // a quarter turn anticlockwise.
  return pivot + direction * offset.x + Vec2(-direction.y, direction.x) * offset.y;
}

}  // namespace

Blot Blot::Oval(Vec2 centre, Vec2 radii) {
  return {{centre - radii, centre + radii}, [=](Vec2 point) {
            const Vec2 unit = (point - centre) / radii;
            const float size = glm::length(unit), slope = glm::length(unit / radii);
            // An estimate that is 0 exactly on the edge. For a circle of radius r it comes to
            // distance - r. At the centre the slope vanishes, and the smaller radius stands in.
            return slope > 1e-6f ? size * (size - 1) / slope : -std::min(radii.x, radii.y);
          }};
}

Blot Blot::Disc(Vec2 centre, float radius) {
  return {{centre - radius, centre + radius}, [=](Vec2 point) { return glm::distance(point, centre) - radius; }};
}

Blot Blot::Box(Vec2 centre, Vec2 halfSize, float cornerRadius) {
  return {{centre - halfSize, centre + halfSize}, [=](Vec2 point) {
            // The box is shrunk by the corner radius and the distance reduced by it again, so
            // `halfSize` includes the rounding. With half sizes of 1 and a radius of 0.25, the
            // point (2, 0) gives 1.25 - 0.25 = 1.
            const Vec2 out = glm::abs(point - centre) - halfSize + cornerRadius;
            return glm::length(glm::max(out, 0.f)) + std::min(std::max(out.x, out.y), 0.f) - cornerRadius;
          }};
}

Blot Blot::Polygon(std::vector<Vec2> corners) {
  Rect bounds = kNowhere;
  for (const Vec2& corner : corners) bounds = Including(bounds, corner);
  return {bounds, [corners = std::move(corners)](Vec2 point) {
            float nearest = kFar;
            bool inside = false;
            Vec2 from = corners.back();
            for (const Vec2& to : corners) {
              nearest = std::min(nearest, glm::distance(point, Lerp(from, to, Along(from, to, point))));
              // Counts the edges that a level ray towards +x crosses; an odd number means inside.
              // Comparing with > at both ends counts a corner at the ray's height only once and
              // skips level edges, which would divide by 0.
              if ((from.y > point.y) != (to.y > point.y) &&
                  point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
                inside = !inside;
              }
              from = to;
            }
            return inside ? -nearest : nearest;
          }};
}

Blot Blot::Heart(Vec2 centre, float radius) {
  const auto lobe = [&](float side) {
    const Vec3 origin(centre, 0);
    // The third component is a half width, which is why `origin` has 0 there and `radius` scales
    // it along with the rest.
    return Line({origin + Vec3(0, -0.8f, 0.1f) * radius, origin + Vec3(side * 0.46f, 0.3f, 0.54f) * radius});
  };
  return lobe(-1).With(lobe(1));
}

Blot Blot::Star(Vec2 centre, float radius, int points, float innerShare) {
  std::vector<Vec2> corners;
  for (int corner = 0; corner < points * 2; ++corner) {
    // Starts at +y and alternates between outer and inner corners: 5 points make 10 corners, 36
    // degrees apart.
    const float angle = kPi * float(corner) / float(points);
    corners.push_back(centre + Vec2(std::sin(angle), std::cos(angle)) * radius * (corner % 2 ? innerShare : 1));
  }
  return Polygon(std::move(corners));
}

Blot Blot::Line(std::vector<Vec3> points) {
  Rect bounds = kNowhere;
  for (const Vec3& point : points) bounds = Including(bounds, point, point.z);
  return {bounds, [points = std::move(points)](Vec2 point) {
            float nearest = kFar;
            for (std::size_t index = 1; index < points.size(); ++index) {
              const Vec3 from = points[index - 1], to = points[index];
              const Vec3 on = Lerp(from, to, Along(from, to, point));
              // Takes off the half width at the nearest point of the centre line, which gives
              // round ends. With fewer than two points nothing is inside.
              nearest = std::min(nearest, glm::distance(point, Vec2(on)) - on.z);
            }
            return nearest;
          }};
}

Blot Blot::Stroke(Vec2 from, Vec2 pull, Vec2 to, Vec3 halfWidths) {
  constexpr int kSteps = 8;
  const Vec3 start(from, halfWidths.x), end(to, halfWidths.z);
  // A curve of this kind is at (start + 2 * control + end) / 4 half way, so the control's width is
  // solved from the middle one. Half widths 1, 3, 1 give 5, and (1 + 10 + 1) / 4 = 3.
  const Vec3 control(pull, 2 * halfWidths.y - (halfWidths.x + halfWidths.z) / 2);
  std::vector<Vec3> points;
  for (int step = 0; step <= kSteps; ++step) {
    const float t = float(step) / kSteps;
    points.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  }
  return Line(std::move(points));
}

Blot Blot::Moved(Vec2 offset) const {
  return {{bounds.min + offset, bounds.max + offset},
          [inner = distance, offset](Vec2 point) { return inner(point - offset); }};
}

Blot Blot::Turned(float degrees, Vec2 pivot) const {
  const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  Rect turned = kNowhere;
  for (float x : {bounds.min.x, bounds.max.x}) {
    // Bounds the turned corners of the old rectangle, which can be roomier than the shape needs.
    for (float y : {bounds.min.y, bounds.max.y}) turned = Including(turned, Turn({x, y}, pivot, direction));
  }
  return {turned, [inner = distance, pivot, direction](Vec2 point) {
            return inner(Turn(point, pivot, {direction.x, -direction.y}));
          }};
}

Blot Blot::Flipped() const {
  return {{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}}, [inner = distance](Vec2 point) {
            return inner({-point.x, point.y});
          }};
}

Blot Blot::Grown(float amount) const {
  return {{bounds.min - amount, bounds.max + amount},
          [inner = distance, amount](Vec2 point) { return inner(point) - amount; }};
}

Blot Blot::Outline(float halfWidth) const {
  // Keeps a band on both sides of the edge: with a half width of 0.1, a point 0.5 deep inside
  // gives 0.4 and is now outside.
  return {{bounds.min - halfWidth, bounds.max + halfWidth},
          [inner = distance, halfWidth](Vec2 point) { return std::abs(inner(point)) - halfWidth; }};
}

Blot Blot::With(const Blot& other, float blend) const {
  // Blending swells the join beyond both shapes, so the bounds widen by more than it can add.
  return {{glm::min(bounds.min, other.bounds.min) - blend, glm::max(bounds.max, other.bounds.max) + blend},
          [a = distance, b = other.distance, blend](Vec2 point) { return Union(a(point), b(point), blend); }};
}

Blot Blot::Without(const Blot& other, float blend) const {
  // Negating the other distance swaps its inside and outside. Cutting away adds nothing, so the
  // bounds can stay.
  return {bounds,
          [a = distance, b = other.distance, blend](Vec2 point) { return Intersection(a(point), -b(point), blend); }};
}

Blot Blot::Within(const Blot& other, float blend) const {
  return {{glm::max(bounds.min, other.bounds.min), glm::min(bounds.max, other.bounds.max)},
          [a = distance, b = other.distance, blend](Vec2 point) { return Intersection(a(point), b(point), blend); }};
}

Blot Blot::Below(std::function<float(float)> height, float blend) const {
  // The distance is measured straight up or down, so beside a steep curve it is larger than the
  // true one. Passing its own bounds makes Within leave them as they are.
  return Within({bounds, [height = std::move(height)](Vec2 point) { return point.y - height(point.x); }}, blend);
}

Blot Blot::Above(std::function<float(float)> height, float blend) const {
  return Within({bounds, [height = std::move(height)](Vec2 point) { return height(point.x) - point.y; }}, blend);
}

}  // namespace vow
