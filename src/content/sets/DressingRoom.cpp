/*
 * Models the dressing room in two pieces: the shell of floor and back wall, and the furnishings
 * that stand in it. Small functions each shape one item about its own origin, and Furnishings sets
 * them in place. AddDressingRoom hangs the furnishings under the shell, so moving the returned
 * object moves the whole room.
 */
#include "content/sets/DressingRoom.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/Room.h"

namespace vow {
namespace {

using namespace palette;

constexpr float kWall = 1.5f;
constexpr float kHeight = 3.6f;

// The floor is 9 deep and centred at z = -3, so its far edge meets the wall at 1.5 and the rest
// runs towards the viewer.
Shape Shell() {
  return Tiles({6, 9}, {0.5f, 0.5f}, 0xE6D2F6, 0xCDB0EA)
      .Move({0, 0, kWall - 4.5f})
      .Add(PaperedWall(-3, 3, kHeight, {0xFFC4D8, 0xF58CB8}), {0, 0, kWall})
      .Add(Box({0, 0.08f, kWall}, {6, 0.16f, 0.06f}).Paint(kWhite).Glow(0.4f));
}

Shape Mirror() {
  constexpr float kRadius = 0.62f, kSpring = 1.3f;
  // The round top has radius 0.62 and begins at height 1.3; the bulbs below follow the same two
  // values.
  const Outline arch = ArchOutline(2 * kRadius, kSpring + kRadius, 20);
  Shape mirror = Fill(arch).Gradient({0, 0, 0}, 0xEAFBFF, {0, 2, 0}, 0x86D8EE).Glow(0.95f);
  for (const Vec2& glint : {Vec2(-0.36f, 0.07f), Vec2(-0.25f, 0.025f)}) {
    mirror.Add(Panel({}, {glint.y, 0.5f}).Paint(0xE2F8FF).Glow(1), {glint.x, 1.4f, -0.01f}, {0, 0, -30});
  }
  mirror.Add(Rim(arch, 0.055f, 8).Paint(kGold, 0.8f));
  const Shape bulb = Ball({0, 0, -0.07f}, 0.042f, 8).Paint(0xFFFBE0).Glow(1);
  // Heights 0.22, 0.49, 0.76 and 1.03. One more step gives 1.3, where the first bulb of the curve
  // sits.
  Shape bulbs = Shape(bulb).Move({kRadius, 0.22f, 0}).Repeat(4, {0, 0.27f, 0});
  // Steps of 22.5 degrees, from 0 to 67.5. The crown at 90 is left to the heart, and a bulb there
  // would be doubled by the mirroring.
  for (int step = 0; step < 4; ++step) {
    const float angle = float(step) * kTau / 16;
    bulbs.Add(bulb, {kRadius * std::cos(angle), kSpring + kRadius * std::sin(angle), 0});
  }
  return mirror.Add(bulbs.Mirror()).Add(props::Heart(), {0, kSpring + kRadius, -0.08f}, {}, 0.11f);
}

/// Hangs from the origin.
Shape Frock(Color color) {
  // The dress and its bands are turned round and then flattened to half their depth. The hook is
  // added after the scaling, so it stays round.
  return Lathe({{0.2f, -0.78f}, {0.16f, -0.55f}, {0.07f, -0.34f}, {0.1f, -0.2f}, {0.09f, -0.12f}, {0, -0.08f}}, 12, 2)
      .Paint(color)
      .Add(Torus(0.075f, 0.016f, 10, 5).Paint(kWhite), {0, -0.34f, 0})
      .Add(Torus(0.2f, 0.016f, 12, 5).Paint(kWhite), {0, -0.78f, 0})
      .Scale({1, 1, 0.5f})
      .Add(Cylinder({0, -0.1f, 0}, {}, 0.008f, 5).Paint(kGold));
}

Shape Rail() {
  constexpr float kTop = 1.3f;
  Shape rail = Cylinder({0.38f, 0, 0}, {0.38f, kTop, 0}, 0.018f, 8)
                   .Add(Ball({0.38f, kTop, 0}, 0.04f))
                   .Add(Ball({0.38f, 0, 0}, {0.1f, 0.04f, 0.1f}))
                   .Add(Cylinder({0, kTop, 0}, {0.38f, kTop, 0}, 0.014f, 8))
                   .Mirror()
                   .Paint(kGold, 0.8f);
  // The frocks hang at x = -0.25, -0.09, 0.07 and 0.23, between the posts at 0.38 on either side.
  float x = -0.25f;
  for (const Color color : {kLilac, Color(0x3FC8B0), Color(0xFFD23F), kRose}) {
    rail.Add(Frock(color), {x, kTop, 0}, {0, -35, 0});
    x += 0.16f;
  }
  return rail;
}

Shape HatBoxes() {
  Shape stack;
  float y = 0, radius = 0.27f;
  for (const Color color : {Color(0x5CCFC4), kLilac, kPeach}) {
    stack.Add(Cylinder({0, y, 0}, {0, y + 0.24f, 0}, radius, 20).Paint(color))
        .Add(Cylinder({0, y + 0.2f, 0}, {0, y + 0.26f, 0}, radius + 0.015f, 20).Paint(kWhite));
    // Each box starts where the lid below it ends. After three boxes y is 0.78, which places the
    // posy.
    y += 0.26f;
    radius -= 0.045f;
  }
  return stack.Add(props::Posy(0.19f), {0, y + 0.07f, 0});
}

Shape Pouffe(float radius, float height, Color cloth) {
  return Cylinder({}, {0, height, 0}, radius, 32)
      .Paint(cloth)
      .Add(Torus(radius, 0.022f, 32, 6).Repeat(2, {0, height - 0.02f, 0}).Paint(kGold, 0.8f), {0, 0.01f, 0});
}

Shape Furnishings() {
  Shape drapes = props::Curtain(kHeight, 0x9A6CF0).Scale({-1, 1, 1}).Move({1.62f, 0, kWall - 0.1f});
  drapes.Add(props::Swag(1, 0.3f, 0x9A6CF0), {0.5f, 2.42f, kWall - 0.2f})
      .Add(props::Swag(1, 0.3f, 0x9A6CF0), {1.5f, 2.42f, kWall - 0.2f});
  // Only the drapes are mirrored; what is added after that appears once. The pouffes take their
  // heights from the standing points in the header, so feet and cushions meet. Multiplying by (1,
  // 0, 1) drops the height, which puts the pet's pouffe on the floor.
  return drapes.Mirror()
      .Add(Mirror(), {0, 0.1f, kWall - 0.3f})
      .Add(Rail(), {-1.02f, 0, 0.75f}, {0, -15, 0})
      .Add(HatBoxes(), {1.42f, 0, 0.7f})
      .Add(Pouffe(0.55f, kPodiumTop.y, 0xF2588A))
      .Add(Pouffe(0.28f, kPetCushionTop.y, 0x5CCFC4), kPetCushionTop * Vec3(1, 0, 1));
}

}  // namespace

Object& AddDressingRoom(Object& parent) {
  Object& room = AddScenery(parent, "dressing room", Shell);
  AddScenery(room, "dressing room furnishings", Furnishings);
  return room;
}

}  // namespace vow
