/*
 * Keeps a list of solids and evaluates them, in order, as one signed distance field. Each builder
 * appends a lump with its bounds and returns the clay for chaining, while Carve and Mirror act on
 * the latest lump, so their place in the chain matters. Evaluation folds the lumps into a running
 * distance and uses the bounds to skip those out of reach. ToShape passes that same field to the
 * mesher and then to the occlusion bake.
 */
#include "content/kit/modelling/Clay.h"

#include "content/kit/modelling/Curves.h"

namespace vow {
namespace {

// Stands for nothing nearby, and seeds the minimum and maximum searches, so models must stay well
// within this range.
constexpr float kFar = 1e3f;

}  // namespace

Clay& Clay::Egg(Vec3 centre, Vec3 radii, float blend, Vec3 degrees) {
  return AddSolid({.kind = Kind::Egg, .centre = centre, .size = radii, .blend = blend}, radii, degrees);
}

Clay& Clay::Box(Vec3 centre, Vec3 size, float radius, float blend, Vec3 degrees) {
  // Box keeps full sides in size but AddSolid wants half extents; an egg's radii are half extents
  // already.
  return AddSolid({.kind = Kind::Box, .centre = centre, .size = size, .rounding = radius, .blend = blend}, size / 2.f,
                  degrees);
}

Clay& Clay::AddSolid(Lump lump, Vec3 halfSize, Vec3 degrees) {
  const glm::mat3 turn = glm::mat3_cast(FromEuler(degrees));
  // The columns of turn are the rotated local axes, so summing their absolute values gives the
  // world box. Half extents (1, 2, 0) turned 90 degrees about z reach (2, 1, 0).
  const Vec3 reach = glm::abs(turn[0]) * halfSize.x + glm::abs(turn[1]) * halfSize.y + glm::abs(turn[2]) * halfSize.z;
  // The transpose of a rotation is its inverse.
  lump.toLocal = glm::transpose(turn);
  lump.low = lump.centre - reach;
  lump.high = lump.centre + reach;
  lumps_.push_back(std::move(lump));
  return *this;
}

Clay& Clay::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, float blend) {
  return Strand({{from, fromRadius}, {to, toRadius}}, blend);
}

Clay& Clay::Strand(const std::vector<Vec4>& points, float blend) {
  Lump lump{.kind = Kind::Strand, .blend = blend, .low = Vec3(kFar), .high = Vec3(-kFar)};
  for (size_t i = 0; i < points.size(); ++i) {
    lump.low = glm::min(lump.low, Vec3(points[i]) - points[i].w);
    lump.high = glm::max(lump.high, Vec3(points[i]) + points[i].w);
    if (i == 0) continue;
    const Vec4 step = points[i] - points[i - 1];
    // The floor keeps coincident points from dividing by zero.
    const float spanSquared = std::max(glm::dot(Vec3(step), Vec3(step)), 1e-12f);
    // This is the tangent of the taper angle over the rod's length. A rod 5 long that widens by 3
    // gives 3 / (5 * 4) = 0.15, and the inner floor covers a radius that grows faster than the
    // length.
    const float lean = step.w / std::sqrt(spanSquared * std::max(spanSquared - step.w * step.w, 1e-12f));
    lump.rods.push_back({Vec3(points[i - 1]), Vec3(step), points[i - 1].w, step.w, 1 / spanSquared, lean});
  }
  lumps_.push_back(std::move(lump));
  return *this;
}

Clay& Clay::Curve(const std::vector<Vec4>& points, float blend, int steps) {
  std::vector<Vec4> strand;
  // Samples both ends, giving steps + 1 points; steps must be at least 1.
  for (int i = 0; i <= steps; ++i) strand.push_back(Spline(points, float(i) / float(steps)));
  return Strand(strand, blend);
}

Clay& Clay::Carve() {
  // Needs an earlier lump. Lumps added later are not hollowed.
  lumps_.back().carves = true;
  return *this;
}

Clay& Clay::Mirror() {
  // The copy keeps the carves flag, so Carve before Mirror makes two hollows.
  Lump twin = lumps_.back();
  twin.centre.x = -twin.centre.x;
  // Negating the first column flips world x before the turn, which also mirrors strands, whose
  // centre is zero.
  twin.toLocal[0] = -twin.toLocal[0];
  // The bounds swap ends: 1 to 3 becomes -3 to -1.
  twin.low.x = -lumps_.back().high.x;
  twin.high.x = -lumps_.back().low.x;
  lumps_.push_back(std::move(twin));
  return *this;
}

float Clay::Lump::Distance(Vec3 point) const {
  point = toLocal * (point - centre);
  if (kind == Kind::Egg) return EggDistance(point, size);
  if (kind == Kind::Box) return BoxDistance(point, size, rounding);
  float nearest = kFar;
  for (const Rod& rod : rods) {
    const Vec3 offset = point - rod.start;
    float t = glm::dot(offset, rod.span) * rod.inverseSpanSquared;
    t = Clamp01(t + glm::length(offset - rod.span * t) * rod.lean);
    nearest = std::min(nearest, glm::length(offset - rod.span * t) - rod.startRadius - rod.growth * t);
  }
  return nearest;
}

float Clay::operator()(Vec3 point) const {
  float distance = kFar;
  for (const Lump& lump : lumps_) {
    // A lump whose bounds are further off than this cannot change the result.
    const float reach = std::max((lump.carves ? -distance : distance) + lump.blend, 0.f);
    const Vec3 gap = point - glm::clamp(point, lump.low, lump.high);
    // The clamp at zero above matters here, since squaring a negative reach would make it look
    // large.
    if (glm::dot(gap, gap) > reach * reach) continue;
    const float own = lump.Distance(point);
    distance = lump.carves ? SmoothMax(distance, -own, lump.blend) : SmoothMin(distance, own, lump.blend);
  }
  return distance;
}

Vec3 Clay::Low() const {
  Vec3 low(kFar);
  for (const Lump& lump : lumps_) {
    // Hollows only remove material, so they cannot widen the box.
    if (!lump.carves) low = glm::min(low, lump.low - lump.blend);
  }
  return low;
}

Vec3 Clay::High() const {
  Vec3 high(-kFar);
  for (const Lump& lump : lumps_) {
    if (!lump.carves) high = glm::max(high, lump.high + lump.blend);
  }
  return high;
}

Shape Clay::ToShape(float cell, float tolerance) const {
  if (lumps_.empty()) return {};
  Shape shape = MeshField(std::cref(*this), Low(), High(), cell, tolerance);
  // Here cell is the caller's value, so the occlusion reach does not double at the coarse level.
  BakeOcclusion(shape, std::cref(*this), 6 * cell);
  return shape;
}

}  // namespace vow
