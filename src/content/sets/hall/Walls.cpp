/*
 * Builds the walls, floor and ceiling of the hall, and a small sample of a wall, in the colours of
 * a style. SchemeOf turns the style into a Scheme, from which the builders take colours, view and
 * motif. A wall is built in its own frame, with x along it, y up and -z into the room, and
 * Wall::Place then moves it into the hall. Panelling takes no style; PanellingColor gives the
 * colour separately.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/Room.h"
#include "content/sets/hall/HallParts.h"

namespace vow::hall {

using namespace palette;
using namespace props;

namespace {

constexpr float kRailHeight = 0.82f;

// SchemeOf fills this in by position, so the order of the fields matters. Fields left out keep
// their defaults. An omitted motif is an empty std::function, which throws when called, so it is
// tested first.
struct Scheme {
  Wallpaper paper;
  Color panelling, drapes, floor, floorPattern, carpet;
  Vec2 tile{0.5f};
  View view;
  /// What is printed on the paper at each place of a grid.
  std::function<Shape(int place)> motif;
};

// Classic leaves the switch for the scheme at the end, as would a value outside the enum. It has
// no motif, so nothing is printed on its paper.
Scheme SchemeOf(Style style) {
  switch (style) {
    case Style::Garden:
      return {
          {0xE4F7B8, 0x7CCB7A, 1}, 0xFFFFFF, 0xFFF3B0, 0x8FD67F, 0x7CC872, 0xF08AA8, {0.95f, 0.95f}, {}, [](int place) {
            const Outline petals = FlowerOutline(0.13f);
            return Fill(petals)
                .Paint(place % 2 == 0 ? kWhite : kPink)
                .Add(Fill(EllipseOutline(Vec2(0.04f), 6)).Paint(kGold), {0, 0, -0.002f});
          }};
    case Style::Seaside:
      return {
          {0x4FC0F0, 0x1F78D0, 1.8f},
          0xBFEFF5,
          0xFF8A70,
          0xF5D79A,
          0xE8C283,
          0x1FA9D0,
          {0.32f, 2.6f},
          {.horizon = 0xFFF0C8, .land = 0x2FB8E0},
          [](int place) {
            return place % 3 == 0 ? Fill(StarOutline(0.15f, 0.065f)).Turn({0, 0, 17 * place}).Paint(0xFF8A70) : Shape();
          }};
    case Style::Candy:
      return {{0xFFC2DC, 0xFF7FB8, 1.3f},
              0x9A5C44,
              0x8CE6DC,
              0xFFE0B0,
              0xE8AE78,
              0xFF5C9E,
              {0.42f, 0.42f},
              {.horizon = 0xFFF0F8, .sky = 0xC4A2FF, .land = 0xFF9DC4},
              [](int place) {
                constexpr std::array<Color, 4> kSugar{0xFFE24A, kSky, kWhite, kLilac};
                return Fill(EllipseOutline(Vec2(0.11f), 12)).Paint(kSugar[size_t(place) % kSugar.size()]);
              }};
    case Style::Starlight:
      return {{0x6A55C8, 0x1C1D60, 1},
              0x8C86E0,
              0x8A6BE0,
              0x6660C0,
              0x524CA8,
              0x2E2F80,
              {0.5f, 0.5f},
              {.horizon = 0xC878D8, .sky = 0x2A2C88, .land = 0x30307A, .clouds = 0xC9C2FF},
              [](int place) {
                // Sizes run 0.05, 0.085, 0.12 and the points alternate between 4 and 5, so the
                // pattern repeats after six places.
                const float size = 0.05f + 0.035f * float(place % 3);
                return Fill(StarOutline(size, size * 0.42f, 4 + place % 2)).Paint(0xFFE27A);
              }};
    case Style::Royal:
      return {{0xD83A5C, 0x8E1840, 1.05f},
              0xFFF4DC,
              kGold,
              0xE8DCF0,
              0x6A5890,
              0x6A35B0,
              {0.63f, 0.63f},
              {.horizon = 0xFFE0A0, .sky = 0xFF9DA0},
              [](int) { return Crown().Scale(0.11f); }};
    case Style::Classic:
      break;
  }
  return {{0x8CE6DC, 0x3CB0C8, 1.08f}, kCream, 0xFF9DBB, 0xD9BCE8, 0xC4A2DC, 0xDE3563};
}

// Needs a scheme with a motif. Odd rows are shifted by half a space and have one motif fewer,
// which keeps them within the wall.
Shape Motifs(const Wall& wall, const Scheme& scheme) {
  constexpr float kSpacing = 0.76f;
  Shape motifs;
  int place = 0;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < wall.Spans(kSpacing) - row % 2; ++column) {
      const Vec3 at(wall.left + (float(column) + 0.5f + 0.5f * float(row % 2)) * kSpacing, 1.2f + 0.52f * float(row),
                    -0.003f);
      // Keeps a margin of 0.2 round the doorway. A skipped spot uses up no number, so the sequence
      // of motifs runs on across the gap.
      if (std::abs(at.x) < wall.doorway.x / 2 + 0.2f && at.y < wall.doorway.y + 0.2f && wall.doorway.x > 0) continue;
      motifs.Add(scheme.motif(place++), at);
    }
  }
  return motifs.Glow(1);
}

// The arch is made 0.1 taller and then sunk by 0.1: its top stays at the doorway's height, while
// the bar along its foot goes under the floor.
Shape Doorframe(Vec2 doorway) {
  return Rim(ArchOutline(doorway.x, doorway.y + 0.1f), 0.085f).Move({0, -0.1f, 0}).Glow(0.7f);
}

/// A short passage behind a side doorway.
Shape Passage(Vec2 doorway, const Scheme& scheme) {
  const Vec3 size(doorway.x + 2, doorway.y + 0.2f, 1.6f);
  // Flip turns the box inside out, to be seen from within, and Remove takes away the side at z =
  // 0.01 that would close the doorway. Colouring has to follow Flip, because it knows the floor by
  // its upward normal.
  return Box({0, size.y / 2, size.z / 2 + 0.01f}, size)
      .Flip()
      .Remove([](Vec3 centre) { return centre.z < 0.1f; })
      .Each([&](Vertex& vertex) {
        vertex.color = vertex.normal.y > 0.5f ? scheme.floorPattern : Shade(scheme.drapes, 1.4f);
      })
      .Glow(0.7f)
      .Add(Window({0.7f, 1.3f}, scheme.view), {0, 0.8f, size.z});
}

/// What lies beyond the main doors.
Shape Porch(const View& view) {
  Shape porch = Panel({0, 2.5f, 4}, {14, 5}).Gradient({}, view.horizon, {0, 1.7f, 0}, view.sky);
  // Neighbouring hills overlap, being 1.3 wide and 0.9 apart, so they alternate in depth as well
  // as in height and tone. For negative odd numbers i % 2 is -1, which the test against 0 handles.
  for (int i = -4; i <= 4; ++i) {
    porch.Add(Fill(ArchOutline(1.3f, 0.66f, 8))
                  .Scale({1, i % 2 == 0 ? 0.6f : 0.9f, 1})
                  .Paint(Shade(view.land, i % 2 == 0 ? 1 : 1.25f)),
              {0.9f * float(i), 0, i % 2 == 0 ? 3.8f : 3.9f});
  }
  porch.Add(Ground({0, -0.002f, 2}, {14, 4}).Paint(Shade(view.land, 1.15f)));
  porch.Add(PaintedCloud(view.clouds), {0.45f, 1.5f, 3.9f}, {}, 0.42f);
  return porch.Add(Ground({0, 0, 2}, {kMainDoorway.x, 4}).Paint(0xFFEBD8)).Glow(1);
}

/// The emblem behind the officiant: two rings under a heart.
Shape Emblem(const Scheme& scheme) {
  const Outline niche = ArchOutline(1.9f, 2.3f, 20);
  return Fill(niche)
      .Move({0, 0, -0.01f})
      .Gradient({}, Shade(scheme.drapes, 1.6f), {0, 2.3f, 0}, scheme.drapes)
      .Glow(1)
      .Add(Rim(niche, 0.06f).Glow(0.85f))
      .Add(Rim(EllipseOutline(Vec2(0.24f)), 0.035f).Move({0.16f, 1.6f, -0.05f}).Mirror().Paint(kGold, 1).Glow(0.75f))
      .Add(Heart().Glow(0.7f), {0, 2.02f, -0.06f}, {}, 0.15f)
      .Move({0, kRailHeight + 0.05f, 0});
}

}  // namespace

// Turns come before moves, since they are about the origin. For a side wall the quarter turn takes
// x to -z, which is why Walls gives its ends as -kFarZ and -kNearZ. Mirroring then makes the wall
// opposite.
Shape Wall::Place(Shape shape) const {
  if (side == Side::Far) return shape.Move({0, 0, kFarZ});
  if (side == Side::Near) return shape.Turn({0, 180, 0}).Move({0, 0, kNearZ});
  return shape.Turn({0, 90, 0}).Move({kHalfWidth, 0, 0}).Mirror();
}

// One entry serves both side walls. The near wall has a doorway of zero size, which stands for an
// unbroken wall.
std::vector<Wall> Walls() {
  return {{Wall::Side::Far, "far wall", -kHalfWidth, kHalfWidth, kMainDoorway, {-2.3f, 2.3f}, {-1.42f, 1.42f}},
          {Wall::Side::Flank, "side walls", -kFarZ, -kNearZ, kSideDoorway, {-6, -2.9f, 3}, {-4.45f, -1.35f, 1.4f}},
          {Wall::Side::Near, "near wall", -kHalfWidth, kHalfWidth, {}, {-2.5f, 2.5f}, {-1.35f, 1.35f}}};
}

Shape WallDressing(const Wall& wall, Style style) {
  const Scheme scheme = SchemeOf(style);
  Shape shape = PaperedWall(wall.left, wall.right, kHeight, scheme.paper, wall.doorway);
  if (scheme.motif) shape.Add(Motifs(wall, scheme));

  // Hangs to the left of a window. On the far wall, the scale by -sign(x) leaves it there for a
  // window at x < 0 and flips it to the right for x > 0. At x = 0 it would be squashed flat.
  const Shape curtain = Curtain(3.3f, scheme.drapes).Move({-0.8f, 0.5f, 0});
  for (const float x : wall.windows) {
    shape.Add(Window({0.9f, 1.9f}, scheme.view), {x, 0.95f, 0});
    // On the far wall only the outer curtains hang, so that the arch stands clear.
    shape.Add(wall.side == Wall::Side::Far ? Shape(curtain).Scale({-glm::sign(x), 1, 1}) : Shape(curtain).Mirror(),
              {x, 0, 0});
  }
  // Festoon divides the wall by the same 1.5, so the loops of cord and these swags share their
  // ends.
  const int swags = wall.Spans(1.5f);
  const float width = (wall.right - wall.left) / float(swags);
  shape.Add(
      Swag(width, 0.92f, scheme.drapes).Move({wall.left + width / 2, kHeight, -0.2f}).Repeat(swags, {width, 0, 0}));
  shape.Add(Panel({(wall.left + wall.right) / 2, kHeight - 0.27f, -0.1f}, {wall.right - wall.left, 0.54f})
                .Paint(Shade(scheme.drapes, 0.88f)));

  // The near wall is finished here, since the rest is built round a doorway.
  if (wall.side == Wall::Side::Near) return wall.Place(shape.Add(Emblem(scheme)));
  shape.Add(Doorframe(wall.doorway));
  if (wall.side == Wall::Side::Flank) {
    shape.Add(PottedPlant(scheme.drapes).Move({1.25f, 0, -0.4f}).Mirror());
    shape.Add(Bow(scheme.drapes).Glow(0.5f), {0, wall.doorway.y + 0.12f, -0.12f}, {}, 0.32f);
  }
  return wall.Place(shape.Add(wall.side == Wall::Side::Far ? Porch(scheme.view) : Passage(wall.doorway, scheme)));
}

// Stays at the origin, without Wall::Place. The floor comes out in whole tiles: 3.04 / 0.76 = 4 by
// 1.52 / 0.76 = 2.
Shape WallSample(Style style) {
  constexpr Vec2 kSize{3.04f, 2.7f};
  const Scheme scheme = SchemeOf(style);
  Shape sample = PaperedWall(-kSize.x / 2, kSize.x / 2, kSize.y, scheme.paper);
  sample.Add(Window({0.8f, 1.4f}, scheme.view), {0, 0.7f, -0.01f});
  sample.Add(Box({0, 0.25f, 0}, {kSize.x, 0.5f, 0.1f}).Paint(scheme.panelling).Glow(0.7f));
  sample.Add(Swag(kSize.x / 2, 0.5f, scheme.drapes).Move({kSize.x / 4, kSize.y, -0.1f}).Mirror());
  // Asks for places 0, 3, 6 and 9. Seaside has a star at each of these, and Candy shows its four
  // colours, in the order 0, 3, 2, 1.
  for (int place = 0; scheme.motif && place < 4; ++place) {
    sample.Add(scheme.motif(3 * place).Glow(1), {place % 2 ? 1 : -1, place < 2 ? 1 : 1.7f, -0.01f}, {}, 1.8f);
  }
  return sample.Add(Tiles({kSize.x, 1.52f}, Vec2(0.76f), scheme.floor, scheme.floorPattern), {0, 0, -0.76f});
}

Shape FloorAndCeiling(Style style) {
  const Scheme scheme = SchemeOf(style);
  const Vec2 plan(2 * kHalfWidth, kFarZ - kNearZ);
  const Vec3 middle(0, 0, (kFarZ + kNearZ) / 2);
  // Floor, carpet and gold lines lie 0.003 apart in height, so that they don't flicker through one
  // another.
  Shape shape = Tiles(plan, scheme.tile, scheme.floor, scheme.floorPattern).Move(middle);
  shape.Add(Ground(middle + 0.003f * kUp, {1.6f, plan.y}).Paint(scheme.carpet));
  shape.Add(Ground(middle + Vec3(0.72f, 0.006f, 0), {0.04f, plan.y}).Mirror().Paint(kGold));

  const Shape heart = Fill(HeartOutline(0.045f, 12)).Turn({90, 0, 0}).Paint(Shade(scheme.carpet, 1.25f));
  shape.Add(Shape(heart).Move({0.61f, 0.006f, -1}).Repeat(22, {0, 0, 0.4f}).Mirror());

  // The centre is 0.4 behind the desk's back edge and the step is 0.9 deep, so it reaches 0.05
  // under the desk and leaves no gap.
  const Vec3 step(0, kStepHeight / 2, kDeskTop.z - kDeskSize.y / 2 - 0.4f);
  shape.Add(RoundedBox(step, {1.5f, kStepHeight, 0.9f}, 0.04f, 1).Paint(scheme.carpet));
  shape.Add(
      RoundedBox(step - Vec3(0, kStepHeight / 4, 0.1f), {2, kStepHeight / 2, 1.2f}, 0.04f, 1).Paint(scheme.panelling));

  // Lengths of cloth run down the hall, side by side, each sagging a little.
  constexpr int kCloths = 11;
  // A cloth is back at kHeight along both edges, so it meets its neighbours without a gap.
  for (int i = 0; i < kCloths; ++i) {
    const auto cloth = [&](float u, float v) {
      return middle +
             Vec3(((float(i) + u) / kCloths - 0.5f) * plan.x, kHeight - 0.1f * std::sin(u * kPi), (v - 0.5f) * plan.y);
    };
    shape.Add(Surface(4, 1, cloth).Paint(i % 2 == 0 ? scheme.drapes : Shade(scheme.drapes, 1.7f)).Glow(0.9f));
  }
  return shape;
}

Shape Panelling(const Wall& wall) {
  Shape shape;
  const float gap = wall.doorway.x / 2;
  // Without a doorway the gap is 0, and the two stretches meet in the middle.
  for (const Vec2& stretch : {Vec2(wall.left, -gap), Vec2(gap, wall.right)}) {
    const float length = stretch.y - stretch.x;
    const float middle = (stretch.x + stretch.y) / 2;
    // Rounded down, so the pitch is 0.62 or more: a stretch of 3 gets 4 panels, 0.75 apart. A
    // stretch has to be at least 0.62 long, or there would be 0 panels to divide by.
    const int panels = int(length / 0.62f);
    const float pitch = length / float(panels);
    const Shape panel = Extrude(RoundedOutline({pitch - 0.16f, 0.48f}, 0.03f, 1), 0.04f).Remove([](Vec3 centre) {
      return centre.z > 0.01f;
    });
    shape.Add(Panel({middle, kRailHeight / 2, -0.02f}, {length, kRailHeight}));
    shape.Add(Shape(panel).Move({stretch.x + pitch / 2, 0.44f, -0.02f}).Repeat(panels, {pitch, 0, 0}).Paint(0xF8E4E8));
    shape.Add(Box({middle, 0.05f, -0.03f}, {length, 0.1f, 0.05f}));
    shape.Add(Box({middle, kRailHeight, -0.04f}, {length, 0.06f, 0.07f}).Paint(kGold, 0.4f).Slot(1));
  }
  return wall.Place(shape.Glow(wall.side == Wall::Side::Far ? 0.5f : 0.85f));
}

Color PanellingColor(Style style) { return SchemeOf(style).panelling; }

}  // namespace vow::hall
