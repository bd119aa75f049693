/*
 * Generates closed 2D outlines as lists of corners and measures signed distance to them. Most of
 * the generators place points by fractions of a turn through one circle helper, and some thin
 * their steps through Segments at the coarse level. The closing edge from last corner to first is
 * implied, so the first corner is not repeated. Soften and OutlineDistance rely on that wrap.
 */
#include "content/kit/modelling/Curves.h"

#include "content/kit/modelling/DetailLevel.h"

namespace vow {
namespace {

// Zero turns lies on +x and a quarter turn on +y.
Vec2 OnCircle(float turns) { return {std::cos(turns * kTau), std::sin(turns * kTau)}; }

}  // namespace

Outline Trace(const std::function<Vec2(float)>& curve, int steps) {
  steps = Segments(steps, 8);
  Outline outline;
  // Stops one step short of 1, where a closed curve would repeat its first corner.
  for (int i = 0; i < steps; ++i) outline.push_back(curve(float(i) / float(steps)));
  return outline;
}

Outline EllipseOutline(Vec2 radii, int steps) {
  return Trace([&](float t) { return radii * OnCircle(t); }, steps);
}

Outline RoundedOutline(Vec2 size, float radius, int cornerSteps) {
  cornerSteps = Segments(cornerSteps, 1);
  // Staying just under half the shorter side leaves a sliver of straight edge, so neighbouring
  // arcs do not share a point.
  radius = std::min(radius, std::min(size.x, size.y) * 0.499f);
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    // The middle of each quarter turn gives the signs of its quadrant; corner 0 is at 45 degrees,
    // hence (+, +).
    const Vec2 centre = glm::sign(OnCircle((float(corner) + 0.5f) / 4)) * (size / 2.f - radius);
    for (int i = 0; i <= cornerSteps; ++i) {
      outline.push_back(centre + radius * OnCircle((float(corner) + float(i) / float(cornerSteps)) / 4));
    }
  }
  return outline;
}

Outline ArchOutline(float width, float height, int steps) {
  steps = Segments(steps);
  const float radius = width / 2;
  Outline outline{{radius, 0}};
  for (int i = 0; i <= steps; ++i) {
    // The half turn runs from the right side over the top to the left. A height below half the
    // width would put its centre under the origin.
    outline.push_back(Vec2(0, height - radius) + radius * OnCircle(0.5f * float(i) / float(steps)));
  }
  outline.emplace_back(-radius, 0);
  return outline;
}

Outline HeartOutline(float radius, int steps) {
  // Each half runs from the cleft over a round lobe, then straight to the point.
  const int lobeSteps = std::max(Segments(steps, 8) / 2 - 1, 2);
  Outline outline;
  for (int i = 0; i <= lobeSteps; ++i) {
    // At 0.4025 turns the cosine is about -0.818, and 0.45 - 0.55 * 0.818 is 0, so the lobe starts
    // on the axis.
    outline.push_back(radius *
                      (Vec2(0.45f, 0.3f) + 0.55f * OnCircle(Lerp(0.4025f, -0.125f, float(i) / float(lobeSteps)))));
  }
  outline.emplace_back(0, -0.88f * radius);
  // Mirrors the lobe in reverse and omits index 0, the cleft, because it lies on the axis. With 24
  // steps this gives 24 corners.
  for (int i = lobeSteps; i > 0; --i) outline.push_back(outline[i] * Vec2(-1, 1));
  return outline;
}

Outline FlowerOutline(float radius, int petals) {
  Outline outline;
  for (int i = 0; i < petals; ++i) {
    for (const Vec2& corner : {Vec2(0, 0.45f), Vec2(0.12f, 0.8f), Vec2(0.36f, 1), Vec2(0.64f, 1), Vec2(0.88f, 0.8f)}) {
      // The quarter turn back centres the first cleft, at 0.45 of the radius, straight down.
      outline.push_back(radius * corner.y * OnCircle(-0.25f + (float(i) + corner.x) / float(petals)));
    }
  }
  return outline;
}

Outline StarOutline(float radius, float innerRadius, int points) {
  Outline outline;
  for (int i = 0; i < 2 * points; ++i) {
    outline.push_back((i % 2 == 0 ? radius : innerRadius) * OnCircle(0.25f + 0.5f * float(i) / float(points)));
  }
  return outline;
}

Outline Soften(Outline outline, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    Outline cut;
    for (size_t i = 0; i < outline.size(); ++i) {
      // Replaces each corner by the quarter points of its edges, so a square becomes an octagon.
      for (const float t : {0.25f, 0.75f}) cut.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], t));
    }
    outline = std::move(cut);
  }
  return outline;
}

float OutlineDistance(const Outline& outline, Vec2 point) {
  float nearest = 1e18f;
  bool inside = false;
  // Starting from the last corner covers the closing edge; the outline must not be empty.
  Vec2 previous = outline.back();
  for (const Vec2& corner : outline) {
    const Vec2 edge = previous - corner;
    const Vec2 offset = point - corner;
    const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / (glm::dot(edge, edge) + 1e-18f));
    nearest = std::min(nearest, glm::dot(gap, gap));
    // Each edge crossed by a ray towards +x flips the parity. The strict comparisons count a
    // shared corner once and keep level edges away from the division.
    if ((corner.y > point.y) != (previous.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    previous = corner;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace vow
