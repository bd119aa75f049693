/*
 * Turns a wedge's numbers into one floor outline, from which both the hull trigger's corners and
 * the drawn fan are built. Changing the outline therefore changes both together.
 */
#include "engine/physics/VisionCone.h"

#include "engine/physics/Raycast.h"
#include "engine/render/MeshRenderer.h"

namespace vow {
namespace {

constexpr float kLift = 0.02f;      ///< Metres: keeps the fan off the floor's own surface.
constexpr float kRimShare = 0.06f;  ///< Of the range.

}  // namespace

std::vector<Vec3> WedgeOutline(const Wedge& wedge) {
  const int segments = std::max(wedge.segments, 1);
  // The clamp keeps the wedge narrower than a half circle, so it stays convex as a hull needs. An
  // angle of 70 runs from -35 to 35 degrees.
  const float half = glm::radians(std::clamp(wedge.angle, 1.f, 179.f)) / 2;
  std::vector<Vec3> outline{Vec3(0)};
  // Both ends are included: 12 segments give 13 rim points, 14 with the apex.
  for (int step = 0; step <= segments; ++step) {
    const float turn = Lerp(-half, half, float(step) / float(segments));
    outline.push_back(wedge.range * Vec3(std::sin(turn), 0, std::cos(turn)));
  }
  return outline;
}

std::vector<Vec3> WedgeCorners(const Wedge& wedge) {
  std::vector<Vec3> corners = WedgeOutline(wedge);
  // The count is taken first, because the loop appends to the vector it reads.
  const std::size_t floor = corners.size();
  for (std::size_t index = 0; index < floor; ++index) corners.push_back(corners[index] + kUp * wedge.height);
  return corners;
}

MeshData FanMesh(const Wedge& wedge, Color color) {
  const std::vector<Vec3> outline = WedgeOutline(wedge);
  MeshData data;
  const auto add = [&](Vec3 position, float alpha) {
    data.vertices.push_back({.position = position + kUp * kLift, .color = color.WithAlpha(color.a * alpha), .glow = 1});
    return std::uint32_t(data.vertices.size() - 1);
  };
  const std::uint32_t apex = add(outline[0], 1);
  for (std::size_t edge = 1; edge + 1 < outline.size(); ++edge) {
    const Vec3 a = outline[edge];
    const Vec3 b = outline[edge + 1];
    // With a range of 6 the rim begins at 5.64. Alpha falls from full at the apex to 0.35 there;
    // the rim then starts at 0.35 and rises to full at the edge.
    const std::uint32_t innerA = add(a * (1 - kRimShare), 0.35f);
    const std::uint32_t innerB = add(b * (1 - kRimShare), 0.35f);
    const std::uint32_t outerA = add(a, 1);
    const std::uint32_t outerB = add(b, 1);
    // Seen from above: the front of a, b, c faces cross(b - a, c - a), which must point up.
    data.indices.insert(data.indices.end(), {apex, innerA, innerB, innerA, outerA, outerB, innerA, outerB, innerB});
  }
  return data;
}

Collider& AddVisionCone(Object& eye, const Wedge& wedge, Color color) {
  Object& sight = eye.AddChild("sight");
  sight.layer = kUntouchableLayer;
  Collider& trigger = AddHullCollider(sight, WedgeCorners(wedge)).AsTrigger();
  auto& fan = sight.Add<MeshRenderer>(
      Mesh(FanMesh(wedge, color)), std::vector<Material>{{.glow = 1, .blend = Blend::Transparent, .twoSided = true}});
  fan.castsShadow = false;
  return trigger;
}

}  // namespace vow
