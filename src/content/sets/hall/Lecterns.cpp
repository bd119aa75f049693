/*
 * Models the desk in six styles, and the gilding and flowers that can be laid over it. Lectern
 * picks a builder from a table, and the builder joins a top, an edging and a base from the small
 * helpers. The tops are placed from kTop and kFront, so LecternTrim fits whichever style is under
 * it without being told which. Models stand on y = 0 with the couple on the +z side.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/Room.h"
#include "content/sets/hall/HallParts.h"
#include "engine/base/Random.h"

namespace vow::hall {

using namespace palette;
using namespace props;

namespace {

constexpr float kTop = kDeskTop.y;
constexpr float kFront = kDeskSize.y / 2;  // The edge nearest the couple.
constexpr Vec3 kFacingCouple{0, 180, 0};
// Turns what faces -z to look up, and what lies facing up, such as a Daisy, to look towards the
// couple.
constexpr Vec3 kLyingFlat{90, 0, 0};

Shape Slab(float radius) { return RoundedBox({0, kTop - 0.05f, 0}, {kDeskSize.x, 0.1f, kDeskSize.y}, radius); }

// Eleven boards fill the depth, with their upper faces at kTop like that of Slab. i * 7 % 4 runs
// 0, 3, 2, 1 and round again, so neighbours differ in tone: 0.91, 1.015, 0.98, 0.945.
Shape Planks(Color wood) {
  constexpr int kCount = 11;
  constexpr float kWidth = kDeskSize.y / kCount;
  Shape planks;
  for (int i = 0; i < kCount; ++i) {
    const Vec3 centre(0, kTop - 0.05f, (float(i) + 0.5f) * kWidth - kFront);
    planks.Add(RoundedBox(centre, {kDeskSize.x, 0.1f, kWidth}, 0.005f, 1)
                   .Paint(Shade(wood, 0.91f + 0.035f * float(i * 7 % 4)), 0.2f));
  }
  return planks;
}

Shape Edging(Color color) {
  return Rim(RoundedOutline(kDeskSize, 0.08f), 0.045f, 8)
      .Turn(kLyingFlat)
      .Move({0, kTop - 0.025f, 0})
      .Paint(color, 0.6f);
}

// The hem is the larger sheet and lies 0.002 lower, so a border 0.015 wide shows round the cloth.
// The gaps in height keep the sheets from flickering through each other.
Shape Runner(Color cloth, Color hem) {
  return Ground({0, kTop + 0.002f, -0.05f}, {0.5f, 1.2f})
      .Paint(hem)
      .Add(Ground({0, kTop + 0.004f, -0.05f}, {0.47f, 1.17f}).Paint(cloth));
}

Shape Body(Color color) { return RoundedBox({0, 0.42f, 0}, {1.7f, 0.84f, 1.14f}, 0.05f, 1).Paint(color, 0.3f); }

// Takes a leg that stands at the origin. Mirroring gives the second front corner, and the half
// turn copies both to the back.
Shape AtCorners(Shape leg) { return leg.Move({0.85f, 0, 0.56f}).Mirror().RepeatAround(2); }

/// Copies of `piece(i)` lying on the bare wings of the top.
Shape Strewn(int count, const std::function<Shape(int)>& piece) {
  // The seed is fixed, so a given count is strewn the same way in each build. The count has to be
  // at least 2, because the even steps in z divide by count - 1.
  Random random(11);
  Shape all;
  for (int i = 0; i < count; ++i) {
    // Even pieces go right and odd ones left, at least 0.48 out, which clears the runner's half
    // width of 0.25.
    const float x = (i % 2 == 0 ? 1.f : -1.f) * random.Range(0.48f, 0.88f);
    all.Add(piece(i), {x, kTop + 0.004f, Lerp(-0.58f, 0.58f, float(i) / float(count - 1))},
            {0, random.Range(0.f, 360.f), 0});
  }
  return all;
}

Shape Classic() {
  const Shape panel = RoundedBox({0, 0.44f, 0.57f}, {0.42f, 0.5f, 0.05f}, 0.02f, 1).Paint(kWood, 0.3f);
  return Planks(kWood)
      .Add(Edging(kDarkWood))
      .Add(Runner(0x7445B8, kGold))
      .Add(Body(0xB0663A))
      .Add(Shape(panel).Move({-0.52f, 0, 0}).Repeat(3, {0.52f, 0, 0}))
      .Add(RoundedBox({0, 0.44f, 0}, {1.75f, 0.5f, 0.8f}, 0.02f, 1).Paint(kWood, 0.3f))
      .Add(RoundedBox({0, 0.05f, 0}, {1.82f, 0.1f, 1.26f}, 0.03f, 1).Paint(kDarkWood));
}

Shape Garden() {
  const Shape picket =
      Extrude({{-0.06f, 0}, {0.06f, 0}, {0.06f, 0.62f}, {0, 0.72f}, {-0.06f, 0.62f}}, 0.03f).Glow(0.3f);
  return Planks(0xFFF6E6)
      .Add(Edging(0x7FCB8A))
      .Add(Runner(0x4FAF6C, 0xFFE27A))
      .Add(Body(0x4FAF6C))
      .Add(Shape(picket).Move({-0.8f, 0, 0.6f}).Repeat(9, {0.2f, 0, 0}))
      .Add(Shape(picket).Turn({0, 90, 0}).Move({0.88f, 0, -0.5f}).Repeat(6, {0, 0, 0.2f}).Mirror())
      .Add(Daisy(kPink).Scale(0.09f).Turn(kLyingFlat).Move({-0.7f, 0.14f, 0.65f}).Repeat(5, {0.35f, 0, 0}))
      .Add(Strewn(12, [](int i) { return Daisy(i % 3 == 0 ? kLilac : kPink).Scale(0.045f); }));
}

Shape Seaside() {
  // The square root makes the hull flare early: a quarter of the way up, the radius is already
  // 0.875, half of the way from 0.75 to 1.
  const Shape hull = Surface(20, 4, [](float u, float v) {
    return Around(u, Lerp(0.75f, 1.f, std::sqrt(v)), 0.83f * v) * Vec3(0.98f, 1, 0.68f);
  });
  // Coloured while the ring still lies flat round y, where the sign of x * z tells its quarters
  // apart. After the turn that hangs it up, it no longer would.
  Shape buoy = Torus(0.17f, 0.055f, 16, 6).Faceted().Each([](Vertex& vertex) {
    vertex.color = vertex.position.x * vertex.position.z > 0.005f ? Color(0xF2544B) : kWhite;
  });
  return Planks(0xF5D79A)
      .Add(Edging(kWhite))
      .Add(Runner(0x1FA9D0, kWhite))
      .Add(Shape(hull).Gradient({0, 0.2f, 0}, 0x1F7FD0, {0, 0.8f, 0}, 0x6FE0E8).Gloss(0.5f))
      .Add(AtCorners(Cylinder({}, {0, 0.83f, 0}, 0.08f)
                         .Paint(kWood)
                         .Add(Torus(0.085f, 0.02f, 10, 4).Move({0, 0.5f, 0}).Repeat(3, {0, 0.04f, 0}).Paint(kPeach))))
      .Add(buoy, {0, 0.42f, 0.69f}, kLyingFlat)
      .Add(Strewn(10, [](int i) { return (i % 3 == 0 ? Scallop() : Star(0xFF7F5C)).Scale(0.055f).Turn(kLyingFlat); }));
}

Shape Candy() {
  const std::vector<Color> sugar{kWhite, kSky, 0xFFE24A, 0x8CE6A0, kLilac};
  Shape cake = Slab(0.045f).Paint(0xFF9DC4, 0.7f).Add(Edging(0xFFF8EE)).Add(Runner(0x6B3A2E, 0xFFF8EE));
  // Layers are 0.17 high but 0.165 apart, so each sinks 0.005 into its neighbour and no gap shows.
  for (int layer = 0; layer < 5; ++layer) {
    cake.Add(RoundedBox({0, 0.085f + 0.165f * float(layer), 0}, {1.76f, 0.17f, 1.18f}, 0.07f, 1)
                 .Paint(layer % 2 == 0 ? 0x8A4E38 : 0xFFF0D8));
  }
  return cake.Add(Lollipop(kRose).Scale(0.2f).Turn(kFacingCouple).Move({0.5f, 0.4f, 0.6f}).Mirror())
      .Add(Lollipop(kSky), {0, 0.34f, 0.6f}, kFacingCouple, 0.24f)
      .Add(Strewn(60, [&](int i) {
        return Box({}, {0.045f, 0.012f, 0.013f}).Paint(sugar[size_t(i) % sugar.size()]).Glow(0.5f);
      }));
}

Shape Starlight() {
  const Shape cloud =
      Ball({0.75f, 0.12f, 0.5f}, 0.24f, 10).Add(Ball({0.42f, 0.06f, 0.58f}, 0.18f, 10)).Mirror().RepeatAround(2);
  return Slab(0.03f)
      .Paint(0x2E2F80, 0.5f)
      .Add(Edging(0xD8DEFF))
      .Add(Runner(0x6F7BE8, 0xFFE27A))
      .Add(Body(kWhite).Gradient({}, 0x8A6BE0, kUp, 0x23246A))
      .Add(Shape(cloud).Paint(0xE6E0FF).Glow(0.4f))
      .Add(Crescent(), {0, 0.42f, 0.59f}, {0, 180, 20}, 0.24f)
      .Add(Star().Scale(0.09f).Move({0.52f, 0.52f, 0.58f}).Mirror())
      .Add(Strewn(22, [](int i) {
        return Fill(StarOutline(0.02f + 0.013f * float(i % 3), 0.01f + 0.005f * float(i % 3)))
            .Turn(kLyingFlat)
            .Paint(0xFFE27A)
            .Glow(1);
      }));
}

Shape Royal() {
  const Shape column =
      Lathe({{0.14f, 0}, {0.12f, 0.08f}, {0.07f, 0.16f}, {0.1f, 0.4f}, {0.06f, 0.68f}, {0.13f, 0.82f}}, 10, 2);
  // From below, the order is slab, tiles at 0.0005, hem at 0.002 and cloth at 0.004.
  return Slab(0.03f)
      .Paint(0xFFF8F4, 0.8f)
      .Add(Tiles({1.9f, 1.3f}, {0.16f, 0.16f}, 0xFFF8F4, 0xF2DDB0).Move({0, kTop + 0.0005f, 0}))
      .Add(Edging(kGold))
      .Add(Runner(0xC2204A, kGold))
      .Add(Body(0xC2204A))
      .Add(AtCorners(Shape(column).Paint(kGold, 1)))
      .Add(Crown(), {0, 0.36f, 0.58f}, kFacingCouple, 0.26f)
      .Add(RoundedBox({0, 0.04f, 0}, {2, 0.08f, 1.4f}, 0.03f, 1).Paint(0xFFF8F4));
}

}  // namespace

// The table is read at the style's number without a check, so its order has to follow Style. Glow
// is raised once the model is whole and its normals are final: a face square to the couple gets at
// least 0.55, a star that glows at 1 keeps it, and the shadow, added afterwards, is left out.
Shape Lectern(Style style) {
  constexpr std::array kStyles{Classic, Garden, Seaside, Candy, Starlight, Royal};
  return kStyles[size_t(style)]()
      // The side that the shop shows is turned from the sun.
      .Each([](Vertex& vertex) { vertex.glow = std::max(vertex.glow, 0.55f * vertex.normal.z); })
      .Add(BlobShadow({1.7f, 1.25f}));
}

// Levels build on each other: level 2 has the rim, swags, bows and posies of the lower ones
// besides its own garland and candles.
Shape LecternTrim(int level) {
  Shape trim = Rim(RoundedOutline(kDeskSize - 0.16f, 0.05f), 0.005f, 4)
                   .Turn(kLyingFlat)
                   .Move({0, kTop + 0.002f, 0})
                   .Paint(kGold, 0.6f);
  if (level >= 1) {
    // A swag is centred on its origin, so one 0.95 wide at x = 0.475 reaches from 0 to 0.95, and
    // its mirror image does the other half. The bows then cover the join and the outer ends.
    trim.Add(Swag(0.95f, 0.26f).Turn(kFacingCouple).Move({0.475f, kTop - 0.05f, kFront + 0.05f}).Mirror());
    trim.Add(Bow(kRose).Scale(0.13f).Move({-0.93f, kTop - 0.08f, kFront + 0.08f}).Repeat(3, {0.93f, 0, 0}));
    trim.Add(Posy(0.075f, 5).Move({0.72f, kTop + 0.04f, 0.56f}).Mirror());
  }
  if (level >= 2) {
    const auto edge = [](float t) { return Vec3(Lerp(-0.95f, 0.95f, t), 0, 0); };
    trim.Add(Garland(edge, 18, 0.042f), {0, kTop + 0.01f, kFront - 0.02f}, {80, 0, 0});
    const Shape stick = Lathe({{0.045f, 0}, {0.012f, 0.03f}, {0.012f, 0.07f}, {0.032f, 0.09f}}, 8, 2).Paint(kGold, 1);
    trim.Add(Shape(stick).Add(Candle(0.12f), {0, 0.08f, 0}).Move({0.56f, kTop, 0.02f}).Mirror());
  }
  if (level >= 3) {
    trim.Add(FlowerUrn(kGold).Glow(0.5f).Move({1.32f, 0, 0.45f}).Mirror());
    trim.Add(Gem(0xFF6FA8).Scale(0.022f).Move({0.42f, kTop + 0.012f, -0.55f}).Repeat(7, {0, 0, 0.17f}).Mirror());
    trim.Add(Heart(kGold).Glow(0.6f), {0, kTop - 0.12f, kFront + 0.13f}, {}, 0.13f);
  }
  return trim;
}

}  // namespace vow::hall
