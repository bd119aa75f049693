/*
 * Models small gifts, jewels and party pieces, several of which serve as parts of one another and
 * of other props. Those are built around the origin at a plain size, so whoever adds them can
 * scale and place them in one step.
 */
#include "content/props/Keepsakes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Plants.h"

namespace vow::props {

using namespace palette;

Shape Heart(Color color) {
  // The outline is shrunk towards the middle of each face, like the rings of a globe.
  const Outline outline = HeartOutline(1, 30);
  const auto count = int(outline.size());
  const auto skin = [&](float u, float v) {
    // Adding 1 to u changes nothing after the remainder, but keeps the index from going negative
    // if u falls slightly below 0. With 30 points, u = 0.5 gives 45 and so point 15, and u = 1
    // gives 60 and so point 0, which closes the seam.
    const float at = (u + 1) * float(count);
    const Vec2 edge = Lerp(outline[int(at) % count], outline[(int(at) + 1) % count], glm::fract(at));
    return Vec3(edge * std::sin(v * kPi), 0.42f * std::cos(v * kPi));
  };
  return Surface(count, Segments(6), skin).Paint(color, 0.9f).Glow(0.25f);
}

Shape Star(Color color) {
  Shape facet;
  const Outline outline = StarOutline(1, 0.5f);
  // A single triangle, from one point of the outline over the raised centre to the next, is half
  // the front of one arm. Mirroring completes the arm, five turns about z complete the front and a
  // half turn adds the back: 20 triangles in all.
  facet.vertices = {{.position = {outline[0], 0}}, {.position = {0, 0, -0.3f}}, {.position = {outline[1], 0}}};
  facet.indices = {0, 1, 2};
  return facet.Faceted().Mirror().RepeatAround(5, kForward).RepeatAround(2).Paint(color, 0.8f).Glow(0.35f);
}

Shape Gem(Color color) {
  return SharpLathe({{0, -0.9f}, {1, 0.15f}, {0.6f, 0.6f}, {0, 0.6f}}, 8)
      .Faceted()
      .Each([&](Vertex& vertex) {
        // Needs the normals that Faceted has just set: each facet has one normal and thus one even
        // tone, between 1 and 1.6 times the colour. The flat top, with its normal straight up,
        // gets about 1.01.
        vertex.color = Shade(color, 1.3f + 0.3f * std::sin(9 * vertex.normal.x + 5 * vertex.normal.y));
      })
      .Gloss(1)
      .Glow(0.5f);
}

Shape Bow(Color color) {
  const Shape loop = Lathe({{0, 0}, {0.26f, 0.4f}, {0.4f, 0.8f}, {0, 1}}, 6, 1).Scale({1, 1, 0.6f}).Turn({0, 0, -75});
  const Shape tail = Fill({{0, 0}, {0.22f, -1.05f}, {0.38f, -0.82f}, {0.65f, -0.88f}, {0.18f, 0}}).TwoSided();
  return Shape(loop).Add(tail).Mirror().Paint(color, 0.4f).Add(Ball({}, 0.22f, 6).Paint(Shade(color, 0.88f)));
}

Shape Ring(Color stone) {
  return Torus(0.085f, 0.016f)
      .Turn({90, 0, 0})
      .Add(Cone({0, 0.09f, 0}, {0, 0.125f, 0}, 0.018f, 0.036f, 8))
      .Paint(kGold, 1)
      .Add(Gem(stone), {0, 0.138f, 0}, {}, 0.055f);
}

Shape Coin() {
  const Outline edge = EllipseOutline({0.18f, 0.18f});
  return Extrude(edge, 0.03f)
      .Paint(0xF5A92E, 0.6f)
      .Add(Rim(edge, 0.026f).Add(Extrude(HeartOutline(0.1f), 0.056f, 0.01f)).Paint(0xFFD95A, 1))
      .Glow(0.35f);
}

Shape GiftBox(Color paper, Color ribbon) {
  // Slightly larger than the box and the lid, so the ribbon stands proud of the paper instead of
  // sharing its faces.
  const Shape band =
      Box({0, 0.13f, 0}, {0.07f, 0.26f, 0.348f}).Add(RoundedBox({0, 0.272f, 0}, {0.07f, 0.09f, 0.39f}, 0.015f, 1));
  return RoundedBox({0, 0.13f, 0}, {0.34f, 0.26f, 0.34f}, 0.015f, 1)
      .Paint(paper)
      .Add(RoundedBox({0, 0.272f, 0}, {0.38f, 0.08f, 0.38f}, 0.015f, 1).Paint(Shade(paper, 1.2f)))
      .Add(Shape(band).Add(band, {}, {0, 90, 0}).Paint(ribbon, 0.6f))
      .Add(Bow(ribbon), {0, 0.35f, 0}, {60, 0, 0}, 0.17f);
}

Shape Cake() {
  Shape cake = Lathe({{0.16f, 0}, {0.06f, 0.04f}, {0.1f, 0.09f}, {0.38f, 0.12f}})
                   .Add(Disc({0, 0.12f, 0}, 0.38f))
                   .Paint(kGold, 0.8f);
  for (int tier = 0; tier < 3; ++tier) {
    const float radius = 0.32f - 0.09f * float(tier);
    const float top = 0.3f + 0.18f * float(tier);
    // With two rows, v is 0, 0.5 and 1: the lower edge of the icing, a line just under the rim,
    // and a line just inside and above it. The drips hang 0.04 to 0.08, eight to a round, and 32
    // segments give each four steps.
    const auto drips = [&](float u, float v) {
      const float drop = 0.04f + 0.04f * std::abs(std::sin(u * kPi * 8));
      return v < 0.6f ? Around(u, radius + 0.01f, top - Lerp(drop, 0.012f, 2 * v))
                      : Around(u, radius - 0.015f, top + 0.006f);
    };
    cake.Add(Cylinder({0, top - 0.18f, 0}, {0, top, 0}, radius, 20).Paint(0xFFF8EE).Glow(0.3f));
    cake.Add(Surface(32, 2, drips).Add(Disc({0, top + 0.005f, 0}, radius - 0.01f)).Paint(kBlush, 0.6f));
    cake.Add(Torus(radius, 0.016f, 20, 4).Move({0, top - 0.165f, 0}).Paint(kPink, 0.5f));
    // The top tier carries the heart instead. On the others, a radius less 0.045 is the middle of
    // the ledge, since the next tier is 0.09 narrower, and 36 degrees is half the spacing of five
    // roses, which staggers the two rows.
    if (tier < 2)
      cake.Add(Rose()
                   .Scale(0.045f)
                   .Turn({35, 0, 0})
                   .Move({0, top + 0.02f, radius - 0.045f})
                   .RepeatAround(5)
                   .Turn({0, 36 * tier, 0}));
  }
  return cake.Add(Heart(), {0, 0.75f, 0}, {}, 0.09f);
}

Shape Candle(float height) {
  const Shape flame =
      Lathe({{0, 0}, {0.014f, 0.016f}, {0, 0.06f}}, 6, 2).Gradient({}, 0xFFF6B0, {0, 0.06f, 0}, 0xFF9A2E).Glow(1);
  return Cylinder({}, {0, height, 0}, 0.018f, 7).Paint(0xFFF8EE).Glow(0.5f).Add(flame, {0, height + 0.003f, 0});
}

Shape Balloon(Color color) {
  return Lathe({{0.02f, 0}, {0.015f, 0.03f}, {0.14f, 0.16f}, {0.18f, 0.3f}, {0.12f, 0.42f}, {0, 0.46f}}, 12, 2)
      .Paint(color, 1)
      .Glow(0.25f);
}

Shape Balloons() {
  const std::vector<Color> colors{kRose, kGold, kSky, kLilac, kBlush};
  Shape bunch = Ball({0, 0.04f, 0}, 0.05f, 6).Paint(kGold, 1);
  for (int i = 0; i < 5; ++i) {
    // The first balloon floats highest in the middle; the other four stand a quarter turn apart at
    // 1.22 and 1.08 by turns. Aiming each along its string has to come before the move, while its
    // knot is still at the origin.
    const Vec3 knot = i == 0 ? Vec3(0, 1.5f, 0) : Around(float(i) / 4 + 0.1f, 0.2f, 1.08f + 0.14f * float(i % 2));
    bunch.Add(Tube({{0, 0, 0}, knot}, 0.004f, 1, 3)).Add(Balloon(colors[i]).Aim(knot).Move(knot));
  }
  return bunch;
}

}  // namespace vow::props
