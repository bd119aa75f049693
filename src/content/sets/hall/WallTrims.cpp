/*
 * Decorates a wall in four levels, from a string of bulbs up to pilasters and chandeliers.
 * WallTrim works in the wall's own frame, with x along the wall and -z into the room, and sets its
 * pieces by the wall's piers and windows. Wall::Place comes last and carries the whole into the
 * hall.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/hall/HallParts.h"

namespace vow::hall {

using namespace palette;
using namespace props;

namespace {

/// Loops of cord from end to end of a wall, with `hang(i)` at five places in each.
Shape Festoon(const Wall& wall, float height, float sag, const std::function<Shape(int)>& hang) {
  constexpr int kPerLoop = 5;
  const int loops = wall.Spans(1.5f);
  // Loops are fitted to fill the wall exactly. Only the leftmost is built and the rest are copies,
  // so `hang` is called just once for each of 0 to 4.
  const float width = (wall.right - wall.left) / float(loops);
  const auto cord = [&](float t) { return Vec3(wall.left + t * width, height - sag * std::sin(t * kPi), -0.3f); };
  Shape loop = Tube(
                   cord, [](float) { return 0.008f; }, 10, 3)
                   .Paint(0xFFF0C8);
  for (int i = 0; i < kPerLoop; ++i) loop.Add(hang(i), cord((float(i) + 0.5f) / kPerLoop));
  return loop.Repeat(loops, {width, 0, 0}).Glow(1);
}

Shape Halo(float radius) {
  return Disc({}, radius, 16).Turn({-90, 0, 0}).Each([](Vertex& vertex) {
    vertex.color = Color(0xFFF2A0, 0.7f * vertex.uv.y);
    vertex.glow = 1;
  });
}

Shape Bulb(int) { return Ball({}, 0.04f, 5).Paint(0xFFF8C8).Add(Halo(0.13f)).Move({0, -0.04f, 0}); }

// The index has to be 0 to 4, as there are five colours. The tilt goes from -18 to 18 degrees,
// roughly with the slope of the cord.
Shape Pennant(int index) {
  constexpr std::array kColors{kRose, kGold, kWhite, kLilac, kPink};
  return Fill({{-0.11f, 0}, {0.11f, 0}, {0, -0.24f}}).Turn({0, 0, 9 * (index - 2)}).Paint(kColors[size_t(index)]);
}

// The plate is added after the mirroring, so there are two arms but a single plate.
Shape Sconce() {
  return Tube({{0, -0.1f, 0}, {0.06f, -0.14f, -0.1f}, {0.13f, 0, -0.14f}}, 0.016f, 8, 4)
      .Paint(kGold, 1)
      .Add(Candle(0.1f), {0.13f, 0, -0.14f}, {}, 1.5f)
      .Add(Halo(0.2f), {0.13f, 0.2f, -0.13f})
      .Mirror()
      .Add(Ball({0, -0.1f, -0.06f}, {0.06f, 0.1f, 0.03f}, 6).Paint(kGold, 1));
}

Shape Pilaster() {
  return Box({0, 2.1f, -0.02f}, {0.26f, 2.6f, 0.08f})
      .Glow(0.5f)
      .Add(Box({-0.07f, 2.1f, -0.06f}, {0.025f, 2.3f, 0.01f})
               .Repeat(3, {0.07f, 0, 0})
               .Add(Box({0, 0.92f, -0.04f}, {0.34f, 0.14f, 0.12f}).Repeat(2, {0, 2.45f, 0}))
               .Paint(kGold, 1)
               .Glow(0.3f));
}

Shape Chandelier() {
  return Tube({{0, 0.05f, 0}, {0.2f, -0.1f, 0}, {0.4f, 0.08f, 0}}, 0.018f, 8, 4)
      .Paint(kGold, 1)
      .Add(Candle(0.1f), {0.4f, 0.07f, 0}, {}, 1.4f)
      .RepeatAround(6)
      .Add(Lathe({{0, -0.1f}, {0.09f, 0.02f}, {0.02f, 0.2f}, {0.015f, 0.9f}}, 8, 1).Paint(kGold, 1))
      .Add(Gem(), {0, -0.16f, 0}, {}, 0.08f);
}

}  // namespace

Shape WallTrim(const Wall& wall, int level) {
  // A named local, so that it lasts while the shapes below are built.
  const DetailScope farOff(Detail::Coarse);
  Shape trim = Festoon(wall, 3.58f, 0.36f, Bulb);
  if (level >= 1) trim.Add(Festoon(wall, 3.3f, 0.26f, Pennant));
  for (const float x : wall.piers) {
    if (level >= 2) trim.Add(Sconce(), {x, 2.45f, -0.03f});
    if (level >= 3) trim.Add(Pilaster(), {x, 0, 0});
  }
  for (const float x : wall.windows) {
    const auto sill = [](float t) { return Vec3(t - 0.5f, 0, 0); };
    if (level >= 2) trim.Add(Garland(sill, 4, 0.12f), {x, 1.02f, -0.14f});
    if (level >= 3) trim.Add(Star(), {x, 2.86f, -0.1f}, {}, 0.19f);
  }
  // Wall::Place mirrors a side wall, so these two become four, each 2.1 in from its wall.
  if (level >= 3 && wall.side == Wall::Side::Flank) trim.Add(Chandelier().Move({-5, 3.2f, -2.1f}).Repeat(2, {4, 0, 0}));
  return wall.Place(trim);
}

}  // namespace vow::hall
