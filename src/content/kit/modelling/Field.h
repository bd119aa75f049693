#pragma once

#include <functional>

#include "content/kit/modelling/Shape.h"

namespace vow {

/// The distance from a point to a surface, negative inside. It may understate the distance, but not overstate it much.
using Field = std::function<float(Vec3)>;

/// The union of two distances, with a fillet `blend` wide.
inline float SmoothMin(float a, float b, float blend) {
  const float overlap = blend - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

/// The intersection of two distances; `SmoothMax(a, -b, blend)` carves b out of a.
inline float SmoothMax(float a, float b, float blend) { return -SmoothMin(-a, -b, blend); }

/// From a point, given from the centre, to an ellipsoid.
inline float EggDistance(Vec3 point, Vec3 radii) {
  const Vec3 scaled = point / radii;
  const float reach = glm::length(scaled);
  const float slope = glm::length(scaled / radii);
  return slope > 1e-6f ? reach * (reach - 1) / slope : -std::min({radii.x, radii.y, radii.z});
}

/// From a point, given from the centre, to a box with rounded edges.
inline float BoxDistance(Vec3 point, Vec3 size, float radius) {
  const Vec3 outside = glm::abs(point) - size / 2.f + radius;
  return glm::length(glm::max(outside, 0.f)) + std::min(std::max({outside.x, outside.y, outside.z}), 0.f) - radius;
}

/// How far, in cells, decimation may move a surface unless told otherwise.
inline constexpr float kMeshTolerance = 0.07f;

/// Meshes the surface of `field`, which lies between the corners `low` and `high`. `cell` is the size of the smallest
/// feature (doubled at the coarse level), and the cost goes with its inverse square.
/// Decimation also stops once it is down to `leastTriangles`, so with a large tolerance that is a budget.
Shape MeshField(const Field& field, Vec3 low, Vec3 high, float cell, float tolerance = kMeshTolerance,
                int leastTriangles = 0);

/// Darkens `shape` where `occluder` comes within `reach` of it.
void BakeOcclusion(Shape& shape, const Field& occluder, float reach);

/// Which way is outwards, judged over a distance of `step`.
Vec3 FieldNormal(const Field& field, Vec3 point, float step);

}  // namespace vow
