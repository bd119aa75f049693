/*
 * Builds four small ornaments, about two units across and centred near the origin, for callers to
 * scale and turn.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"
#include "content/sets/hall/HallParts.h"

namespace vow::hall {

using namespace palette;

Shape Scallop() {
  const auto fan = [](float u, float v) {
    const float angle = (u - 0.5f) * 2.3f;
    // Five ribs over 15 strips give each rib three, with the valleys falling exactly on strip
    // edges.
    const float rib = std::abs(std::sin(u * kPi * 5));
    const float reach = v * (1.5f + 0.16f * rib) * (1 - 0.2f * angle * angle);
    return Vec3(-std::sin(angle) * reach, std::cos(angle) * reach - 0.75f, -0.1f * rib * v);
  };
  return Surface(15, 1, fan)
      .Each([](Vertex& vertex) {
        vertex.color =
            Lerp(kPink, Color(0xFFEDE0), vertex.uv.y * (0.3f + 0.7f * std::abs(std::sin(vertex.uv.x * kPi * 5))));
      })
      .Gloss(0.6f)
      .Glow(0.5f);
}

Shape Crescent() {
  // The outer arc has radius 1. The way back dips to 0.38 at its middle and returns to 1, so the
  // horns taper to points.
  const auto edge = [](float t) {
    const bool outer = t < 0.5f;
    const float angle = outer ? Lerp(0.9f, kTau - 0.9f, 2 * t) : Lerp(kTau - 0.9f, 0.9f, 2 * t - 1);
    const float hollow = outer ? 0 : 0.62f * std::sin((2 * t - 1) * kPi);
    return Vec2(std::cos(angle), std::sin(angle)) * (1 - hollow);
  };
  return Extrude(Trace(edge, 24), 0.16f).Paint(0xFFE27A, 0.6f).Glow(0.6f);
}

Shape Crown() {
  const Outline outline{{-0.75f, -0.6f}, {0.75f, -0.6f},  {1, 0.5f}, {0.42f, 0.05f},
                        {0, 0.8f},       {-0.42f, 0.05f}, {-1, 0.5f}};
  return Fill(outline).Paint(kGold, 0.8f).Glow(0.5f);
}

Shape Lollipop(Color color) {
  const auto swirl = [](float u, float v) {
    const float angle = (u / 10 + 0.25f * v) * kTau;
    return Vec3(std::cos(angle) * v, std::sin(angle) * v, 0.16f * (v * v * v - 1));
  };
  const Shape wedge = Surface(1, 3, swirl);
  // The painted wedge and its plain copy take 36 degrees each, so five pairs close the circle.
  // Painting comes before the copy is added, or both would be coloured.
  return Shape(wedge).Paint(color, 0.8f).Add(wedge, {}, {0, 0, 36}).RepeatAround(5, kForward).Glow(0.4f);
}

}  // namespace vow::hall
