/*
 * Models flowers and greenery as meshes computed from formulas. Rose and Leaf are the units:
 * LongRose, Posy and Garland place scaled copies of them, and Bouquet and FlowerUrn wrap a Posy.
 * Bush and Tree instead merge balls of Clay and pass them to Foliage for meshing and shading.
 * Paint and Gradient colour what a shape holds so far, so a part gets its colour before it joins
 * others.
 */
#include "content/props/Plants.h"

#include "content/kit/modelling/Modelling.h"
#include "engine/base/Random.h"

namespace vow::props {

using namespace palette;

namespace {

// A share of a full turn, about 137.5 degrees, as Around takes it; PottedPlant multiplies by 360
// because turns are in degrees.
constexpr float kGoldenTurn = 0.382f;  // Spreads things around a centre with no rows showing.

/// Shaded from a cool underside to a sunlit top.
Shape Foliage(const Clay& clay, float cell, Color leaves) {
  return clay.ToShape(cell, 0.1f)
      .Gradient({0, clay.Low().y, 0}, leaves * Color(0.75f, 0.85f, 0.95f), {0, clay.High().y, 0},
                Lerp(leaves, Color(0xF4FFB0), 0.4f))
      .Glow(0.35f);
}

}  // namespace

std::vector<Color> WeddingColors() { return {kPink, kBlush, kPeach, kWhite, kRose}; }

Shape Rose(Color color) {
  // Squaring deepens the colour in its own hue; a full channel stays at 1, so the tint is what
  // darkens white.
  const Color crease = color * color * Color(0.92f, 0.72f, 0.76f);
  Shape rose;
  // Nested rings of petals, each a ridge that is light on top and dark where it meets the next.
  for (int ring = 0; ring < 3; ++ring) {
    const auto depth = float(ring);
    const int petals = 5 - ring;
    // Radius and height of the outer foot, the crest and the inner foot. For ring 2 the last
    // radius would be 0.6 - 0.62 = -0.02, so the clamp closes the flower at its centre.
    const std::vector<Vec2> ridge{{0.98f - 0.26f * depth, 0.12f * depth - 0.2f},
                                  {0.88f - 0.29f * depth, 0.1f * depth + 0.26f},
                                  {std::max(0.6f - 0.31f * depth, 0.f), 0.13f * depth + 0.12f}};
    const auto petal = [&](float u, float v) {
      const Vec2 at = Spline(ridge, v);
      const float swell = std::abs(std::sin(u * kPi * float(petals)));
      return Around(u + 0.11f * depth, at.x * (0.88f + 0.17f * swell), at.y + 0.05f * swell);
    };
    rose.Add(Surface(petals * (IsCoarse() || ring == 2 ? 2 : 3), 2, petal).Each([&](Vertex& vertex) {
      // The exact comparison works because two rows put v at 0, 0.5 and 1; with three rows no
      // vertex would sit on the crest.
      const bool onTop = vertex.uv.y == 0.5f;
      vertex.color = onTop ? Shade(color, 1.22f - 0.05f * depth) : ring == 0 && vertex.uv.y == 0 ? color : crease;
      vertex.normal = Direction(vertex.normal + 1.2f * kUp);
    }));
  }
  return rose.Add(Disc({0, 0.2f, 0}, 0.9f, 5).Flip().Move({0, -0.4f, 0}).Paint(crease)).Glow(0.3f);
}

Shape Daisy(Color color) {
  return Fill(FlowerOutline(1, 7))
      .Turn({90, 0, 0})
      .Paint(color)
      .Add(Ball({}, {0.32f, 0.2f, 0.32f}, 6).Paint(kGold))
      .Glow(0.3f);
}

Shape Leaf(Color color) {
  const auto blade = [](float u, float v) {
    const float side = (2 * u - 1) * std::sin(Clamp01(v) * kPi) * 0.34f;
    return Vec3(side, v, v * v * 0.25f - std::abs(side) * 0.45f);
  };
  return Surface(2, Segments(3, 2), blade)
      .Gradient({}, Shade(color, 0.8f), kUp, Shade(color, 1.1f))
      .Glow(0.2f)
      .TwoSided();
}

Shape LongRose(Color color) {
  return Tube({{0, 0, 0}, {0.012f, 0.16f, 0}, {0, 0.34f, 0}}, 0.006f, 5, 5)
      .Paint(kLeaf)
      .Add(Leaf(), {0.01f, 0.14f, 0}, {0, 0, -50}, 0.1f)
      .Add(Leaf(kNewLeaf), {0.01f, 0.2f, 0}, {0, 0, 55}, 0.09f)
      .Add(Ball({0, 0.335f, 0}, {0.045f, 0.035f, 0.045f}, 8).Paint(Shade(color, 0.85f)))
      .Add(Rose(color), {0, 0.36f, -0.01f}, {-25, 0, 0}, 0.06f);
}

Shape Posy(float radius, int roses, const std::vector<Color>& colors) {
  Shape posy = Ball({}, radius * 0.75f, 7).Paint(0x3E8F58);
  // Heads shrink with the root of their number, so the dome stays covered: 7 roses on radius 0.27
  // come out at about 0.145.
  const float size = radius * 1.42f / std::sqrt(float(roses));
  for (int i = 0; i < roses; ++i) {
    // Equal steps in height cut equal areas from a sphere, so the roses spread evenly over the
    // upper half. With 9 they run from 0.98 down to 0.09.
    const float height = 1 - (float(i) + 0.15f) / float(roses);
    const Vec3 out = Around(float(i) * kGoldenTurn, std::sqrt(1 - height * height), height);
    // The index wraps round the palette, which must hold at least one colour.
    posy.Add(Rose(colors[size_t(i) % colors.size()]).Scale(size).Aim(out).Move(out * radius * 0.75f));
  }
  return posy.Add(
      Leaf(kNewLeaf).Scale(radius * 0.85f).Turn({100, 0, 0}).Move({0, -0.1f * radius, 0.55f * radius}).RepeatAround(7));
}

Shape Bouquet(const std::vector<Color>& colors) {
  return Cone({0, -0.09f, 0}, {0, 0.1f, 0}, 0.016f, 0.04f, 8)
      .Paint(kLeaf)
      .Add(Torus(0.028f, 0.013f, 10, 5).Paint(kWhite))
      .Add(Posy(0.125f, 12, colors), {0, 0.12f, 0});
}

Shape Garland(const std::function<Vec3(float)>& path, int roses, float size, const std::vector<Color>& colors) {
  Random random(7);
  Shape garland;
  for (int i = 0; i < roses; ++i) {
    const float t = (float(i) + 0.5f) / float(roses);
    const Vec3 point = path(t);
    // A small step along the path gives its direction. The path must move in x or y there, or the
    // cross product is zero and has no direction.
    const Vec3 across = Direction(glm::cross(kForward, path(t + 0.004f) - point));
    const float offset = float(i % 3 - 1) * 0.85f + random.Range(-0.2f, 0.2f);
    for (const float side : {-1.f, 1.f}) {
      // A leaf grows along +y, so this is the turn about z that takes +y to the outward side, with
      // some scatter.
      const float angle = glm::degrees(std::atan2(-across.x * side, across.y * side)) + random.Range(-45.f, 45.f);
      const Color green = random.Chance(0.5f) ? kLeaf : kNewLeaf;
      garland.Add(Leaf(green), point + across * side * size * 0.45f, {0, 0, angle}, size * random.Range(1.6f, 2.2f));
    }
    Shape rose = Rose(colors[size_t(i) % colors.size()]);
    rose.Scale(size * random.Range(0.9f, 1.15f)).Aim(across * offset * 0.45f + Vec3(0, 0.25f, -1));
    // Middle roses stand 0.85 sizes out to the front and outer ones less, which rounds the
    // garland.
    garland.Add(rose.Move(point + (across * offset - kForward * (0.85f - 0.35f * std::abs(offset))) * size));
  }
  return garland;
}

Shape FlowerUrn(Color urn) {
  return Lathe({{0.17f, 0}, {0.14f, 0.06f}, {0.05f, 0.16f}, {0.05f, 0.5f}, {0.16f, 0.66f}, {0.18f, 0.82f}}, 10, 2)
      .Paint(urn, 0.7f)
      .Add(Posy(0.27f, 7), {0, 0.86f, 0});
}

Shape PottedPlant(Color pot) {
  Shape plant =
      SharpLathe({{0.14f, 0}, {0.2f, 0.3f}, {0.225f, 0.3f}, {0.225f, 0.37f}, {0.18f, 0.37f}, {0.18f, 0.33f}}, 14);
  plant.Paint(pot, 0.3f).Add(Disc({0, 0.34f, 0}, 0.19f, 14).Paint(0x6B4030));
  for (int i = 0; i < 13; ++i) {
    const auto age = float(i);
    // Leaf 0 stands upright at scale 0.85, while leaf 12 leans 48 degrees at scale 0.55.
    plant.Add(Leaf(i % 2 == 0 ? kLeaf : kNewLeaf).Scale({0.55f, 1, 1}), {0, 0.32f, 0},
              {4 * age, 360 * kGoldenTurn * age, 0}, 0.85f - 0.025f * age);
  }
  return plant;
}

Shape Bush(Color leaves) {
  Clay clay;
  clay.Ball({0, 0.36f, 0}, 0.4f).Ball({0.4f, 0.24f, -0.04f}, 0.29f, 0.05f).Mirror();
  clay.Ball({0.1f, 0.18f, -0.28f}, 0.23f, 0.05f).Ball({-0.1f, 0.2f, 0.26f}, 0.25f, 0.05f);
  // The balls reach up to 5 cm below the ground, so faces centred there are dropped.
  return Foliage(clay, 0.07f, leaves).Remove([](Vec3 centre) { return centre.y < 0; });
}

Shape Tree(Color leaves) {
  Clay crown;
  crown.Ball({0, 2.6f, 0}, 0.85f);
  for (int i = 0; i < 6; ++i) crown.Ball(Around(float(i) / 6, 0.72f, 1.95f + 0.2f * float(i % 2)), 0.58f, 0.08f);
  return Lathe({{0.3f, 0}, {0.18f, 0.25f}, {0.14f, 0.9f}, {0.2f, 1.9f}}, 9, 2)
      .Paint(kDarkWood)
      .Add(Foliage(crown, 0.14f, leaves));
}

}  // namespace vow::props
