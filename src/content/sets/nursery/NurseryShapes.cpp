/*
 * Builds the nursery's solid things as painted shapes: a single cot, and one shape that holds the
 * room's windows, toys and frieze. Both grow the same way, by adding small painted solids to one
 * shape, so each part's place is given in the frame of the shape it joins. Nothing is kept between
 * calls. A cot stands on the origin with its front towards -z, so whoever sets out a row has to
 * move each cot to its place.
 */
#include "content/sets/nursery/NurseryShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"
#include "content/props/Furniture.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"

namespace vow::nursery {

using namespace palette;

namespace {

constexpr Color kRail = 0xFFFFFF;

/// A stack of letter blocks.
Shape Blocks() {
  const Color colours[] = {kRose, kSky, kGold};
  Shape blocks;
  for (int i = 0; i < 3; ++i) {
    // Cubes 0.12 wide stand 0.14 apart, at x = -0.14, 0 and 0.14. A centre height of half a cube
    // sets them on the floor.
    blocks.Add(RoundedBox({0.14f * float(i) - 0.14f, 0.06f, 0}, Vec3(0.12f), 0.015f, 1).Paint(colours[i]));
  }
  // Midway between the first two and one cube higher, so it rests on both.
  return blocks.Add(RoundedBox({-0.07f, 0.18f, 0}, Vec3(0.12f), 0.015f, 1).Paint(kLeaf));
}

/// A mobile of stars over the middle cot.
Shape Mobile() {
  Shape mobile = Cylinder({0, 0, 0}, {0, 0.5f, 0}, 0.01f, 4).Paint(kIron);
  mobile.Add(Cylinder({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.01f, 4).Paint(kIron));
  for (const float x : {-0.3f, 0.f, 0.3f}) {
    mobile.Add(Cylinder({x, 0, 0}, {x, -0.18f, 0}, 0.004f, 3).Paint(kIron))
        .Add(props::Star(x == 0 ? kGold : kPink), {x, -0.2f, 0}, {}, 0.13f);
  }
  return mobile;
}

}  // namespace

Shape Cot(Color blanket) {
  const Vec3 size{0.9f, 0.45f, 0.6f};
  const float base = 0.5f;
  Shape cot = RoundedBox({0, base - 0.04f, 0}, {size.x, 0.08f, size.z}, 0.03f, 1).Paint(kRail);
  cot.Add(RoundedBox({0, base + 0.02f, 0}, {size.x - 0.08f, 0.1f, size.z - 0.08f}, 0.04f, 1).Paint(blanket));
  // Bars all round, and a rail along the top.
  for (int bar = 0; bar <= 9; ++bar) {
    // Nine gaps need ten bars: 0.9 / 9 puts them 0.1 apart, from -0.45 to 0.45. The short ends get
    // solid panels further down instead.
    const float x = -size.x / 2 + size.x * float(bar) / 9;
    cot.Add(Cylinder({x, base, -size.z / 2}, {x, base + size.y, -size.z / 2}, 0.012f, 5).Paint(kRail));
    cot.Add(Cylinder({x, base, size.z / 2}, {x, base + size.y, size.z / 2}, 0.012f, 5).Paint(kRail));
  }
  for (const float z : {-size.z / 2, size.z / 2}) {
    cot.Add(Capsule({-size.x / 2, base + size.y, z}, {size.x / 2, base + size.y, z}, 0.025f, 0.025f, 6).Paint(kRail));
  }
  for (const float x : {-size.x / 2, size.x / 2}) {
    cot.Add(RoundedBox({x, base + size.y / 2, 0}, {0.05f, size.y + 0.1f, size.z}, 0.02f, 1).Paint(kRail));
  }
  // Legs on wheels, and the name card, left blank: that is the trouble.
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    const Vec3 foot{corner.x * (size.x / 2 - 0.04f), 0.05f, corner.y * (size.z / 2 - 0.04f)};
    cot.Add(Cylinder(foot, foot + Vec3(0, base - 0.05f, 0), 0.02f, 6).Paint(Shade(kRail, 0.9f)))
        .Add(Ball(foot, 0.045f, 8).Paint(kIron));
  }
  // The card hangs just outside the front bars, and its heart another 0.01 out, so that the card
  // does not cover it.
  cot.Add(RoundedBox({0, base + 0.2f, -size.z / 2 - 0.02f}, {0.26f, 0.16f, 0.01f}, 0.02f, 1).Paint(kCream))
      .Add(props::Heart(blanket).Scale(0.05f), {0, base + 0.2f, -size.z / 2 - 0.03f});
  return cot;
}

Shape NurseryFittings() {
  Shape room;
  room.Add(props::Window({1.6f, 1.1f}), {-1.5f, 1.3f, kBackWall})
      .Add(props::Window({1.6f, 1.1f}), {1.5f, 1.3f, kBackWall});
  room.Add(Mobile(), {0, 2.25f, 0.1f}).Add(Blocks(), {-1.9f, 0, -0.4f}).Add(props::Balloons(), {2.2f, 0, 0.6f});
  room.Add(props::PottedPlant(), {2.4f, 0, 0.9f}).Add(props::GiftBox(), {-2.2f, 0, 0.5f}, {0, 25, 0});
  // A frieze of hearts round the walls.
  for (int i = -6; i <= 6; ++i) {
    // For an odd negative i the remainder is -1, which still counts as true, so the colours keep
    // alternating across the middle.
    room.Add(props::Heart(i % 2 ? kPink : kSky).Scale(0.1f), {0.45f * float(i), 2.55f, kBackWall - 0.03f});
  }
  return room;
}

}  // namespace vow::nursery
