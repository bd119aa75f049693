/*
 * Builds the solid parts of the lie detector set out of primitives, each function painting its
 * pieces and merging them into one Shape that it returns by value. Most parts are modelled round
 * their own origin and placed later by AddLieDetector and its helpers, while the cables, the chair
 * and the studio fittings are already in the set's coordinates. The helmet, antenna and bulb are
 * in head units instead of metres. Sizes shared with the scale's canvas, the pointer and the
 * seated figure come from the header's constants, so a change there moves both sides together.
 */
#include "content/sets/detector/DetectorShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "content/props/Science.h"
#include "content/props/Stage.h"

namespace vow::detector {

using namespace palette;

namespace {

constexpr Color kSteel = 0xC9D2E8;
constexpr Color kCabinet = 0x5B5FC7;
constexpr Color kCopper = 0xF29A5A;
constexpr Color kCable = 0x2E2A48;

Shape Lamp(Vec3 at, Color color) {
  return Ball(at, 0.045f, 8).Paint(color, 1).Glow(0.8f).Add(Torus(0.05f, 0.012f, 10, 4).Paint(kSteel, 1).Move(at));
}

/// A question mark in lights.
Shape QuestionMark() {
  // The path runs from the hook's upper left round to the stem's foot at y -0.08. The dot's top is
  // at -0.2, which leaves a clear gap under the tube.
  const std::vector<Vec3> hook{{-0.16f, 0.18f, 0}, {-0.12f, 0.3f, 0}, {0, 0.34f, 0}, {0.14f, 0.28f, 0},
                               {0.15f, 0.14f, 0},  {0.03f, 0.04f, 0}, {0, -0.08f, 0}};
  return Tube(hook, 0.035f, 20, 6)
      .Paint(kGold, 1)
      .Glow(0.9f)
      .Add(Ball({0, -0.25f, 0}, 0.05f, 8).Paint(kGold, 1).Glow(0.9f));
}

}  // namespace

Shape ScaleBoard() {
  // A border of 0.08 on every side: 2.3 by 0.74 becomes 2.46 by 0.9.
  const Vec3 size{kScaleSize.x + 0.16f, kScaleSize.y + 0.16f, 0.1f};
  Shape board = RoundedBox({0, 0, 0.02f}, size, 0.06f, 2).Paint(kSteel, 0.8f);
  // The dark panel reaches z -0.04 and the steel frame only -0.03, so the panel stands slightly
  // proud and hides the steel behind it. The scale's canvas hangs at -0.045, just in front of
  // both.
  board.Add(RoundedBox({0, 0, -0.02f}, {kScaleSize.x, kScaleSize.y, 0.04f}, 0.04f, 1).Paint(0x24204A));
  // Bolts in the corners, and a lamp at each end.
  const Vec2 corner = kScaleSize / 2.f + Vec2(0.02f);
  for (const Vec2& sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    board.Add(Ball({corner.x * sign.x, corner.y * sign.y, -0.04f}, 0.03f, 6).Paint(kIron, 1));
  }
  // Red goes at -x and green at +x, to agree with the lie and truth zones drawn between them.
  return board.Add(Lamp({-size.x / 2 - 0.08f, 0, 0}, 0xFF4060)).Add(Lamp({size.x / 2 + 0.08f, 0, 0}, 0x5CE06A));
}

Shape Pointer() {
  // The cone narrows to radius 0 at the origin, so placing the model places its tip.
  return Cone({0, 0.22f, 0}, {0, 0, 0}, 0.09f, 0, 4)
      .Paint(kGold, 1)
      .Add(Ball({0, 0.27f, 0}, 0.07f, 10).Paint(kRose, 1).Glow(0.3f))
      .Add(Cylinder({0, 0.27f, 0.02f}, {0, 0.27f, 0.12f}, 0.02f, 6).Paint(kSteel, 1));
}

Shape Console() {
  // Raised by half its height to stand on y 0, which puts its top at kConsoleHeight, where the
  // coil is added.
  Shape console = RoundedBox({0, kConsoleHeight / 2, 0}, {0.62f, kConsoleHeight, 0.5f}, 0.04f, 2).Paint(kCabinet);
  // A sloping face with two dials and a row of lamps.
  console.Add(RoundedBox({}, {0.54f, 0.42f, 0.05f}, 0.02f, 1).Paint(0x3A3D9A), {0, 0.78f, -0.26f}, {-12, 0, 0})
      .Add(props::Dial(-40), {-0.13f, 0.84f, -0.3f}, {-12, 0, 0}, 0.1f)
      .Add(props::Dial(30), {0.13f, 0.84f, -0.3f}, {-12, 0, 0}, 0.1f);
  const Color lamps[] = {0xFF4060, kGold, 0x5CE06A, kSky};
  for (int i = 0; i < 4; ++i) console.Add(Lamp({-0.18f + 0.12f * float(i), 0.64f, -0.31f}, lamps[i]));
  // The paper strip that the needle scribbles on.
  console.Add(Cylinder({-0.2f, 0.45f, -0.28f}, {0.2f, 0.45f, -0.28f}, 0.04f, 10).Paint(kCream))
      .Add(Panel({0, 0.3f, -0.285f}, {0.38f, 0.3f}).Paint(kWhite))
      .Add(Tube({{-0.17f, 0.22f, -0.29f},
                 {-0.1f, 0.34f, -0.29f},
                 {-0.04f, 0.24f, -0.29f},
                 {0.02f, 0.4f, -0.29f},
                 {0.08f, 0.2f, -0.29f},
                 {0.17f, 0.33f, -0.29f}},
                0.006f, 24, 4)
               .Paint(kRose));
  // Knobs, and the coil that makes the shocks.
  console.Add(Cylinder({0.2f, 0.12f, -0.26f}, {0.2f, 0.12f, -0.3f}, 0.04f, 10).Paint(kGold, 1).Repeat(2, {0, 0.1f, 0}))
      .Add(props::SparkCoil(), {0, kConsoleHeight, 0}, {}, 0.6f);
  return console;
}

// The ratio brings the prop's own seat height to the set's. The same constant goes to the man's
// Poser, so he and the chair agree.
Shape HotSeat() { return props::Chair(kSteel, 0xF2487A).Scale(kSeatHeight / props::kSeatHeight); }

Shape Cables() {
  // Works out at (-0.82, 1, 0.55), near the top of the cabinet.
  const Vec3 console = kConsole + Vec3(0.1f, kConsoleHeight - 0.05f, 0.1f);
  // Both cables use this point, one ending and the other starting here, so they meet behind the
  // chair.
  const Vec3 chair{0, 1.08f, 0.24f};
  Shape cables = Tube({console,
                       console + Vec3(0.1f, -0.5f, 0),
                       {-0.5f, 0.05f, 0.45f},
                       {-0.1f, 0.05f, 0.45f},
                       {0, 0.5f, 0.35f},
                       chair},
                      0.025f, 24, 6)
                     .Paint(kCable, 0.5f);
  // The last point lies on the board's lower edge: 2.55 - 0.37 gives y 2.18.
  cables.Add(Tube({chair, {0.05f, 1.5f, 0.5f}, {0.25f, 2, 1.1f}, kScaleCentre + Vec3(0.3f, -kScaleSize.y / 2, 0)},
                  0.025f, 24, 6)
                 .Paint(0xF2487A, 0.5f));
  return cables;
}

Shape HelmetShell() {
  // A cap that comes down to the ears.
  Shape shell = Lathe({{1.16f, -0.05f}, {1.17f, 0.2f}, {1.08f, 0.62f}, {0.8f, 0.98f}, {0.4f, 1.16f}, {0, 1.2f}}, 20)
                    .Paint(kSteel, 1);
  // Same radius as the first point of the profile, so the band wraps the open rim.
  shell.Add(Torus(1.16f, 0.08f, 24, 6).Paint(kGold, 1).Move({0, 0.02f, 0}));
  for (const float side : {-1.f, 1.f}) {
    // Starts at 1.08, inside the shell's wall at that height, so that no gap shows where the ear
    // piece joins.
    shell.Add(Cylinder({side * 1.08f, 0.35f, 0}, {side * 1.42f, 0.35f, 0}, 0.17f, 10).Paint(kCopper, 1))
        .Add(Ball({side * 1.45f, 0.35f, 0}, 0.12f, 8).Paint(kRose, 1).Glow(0.5f));
  }
  // Rivets round the crown.
  for (int i = 0; i < 8; ++i) {
    // Steps of an eighth of a turn in radians: i = 2 gives about 1.57, a rivet at z 0.78. The
    // radius and height nearly match the profile's point (0.8, 0.98), which leaves the rivets half
    // sunk.
    const float a = float(i) / 8 * 6.2832f;
    shell.Add(Ball({0.78f * std::cos(a), 0.97f, 0.78f * std::sin(a)}, 0.07f, 6).Paint(kIron, 1));
  }
  return shell;
}

Shape Antenna() {
  // The foot is at the origin and the top at 0.5. Mounted at 1.15 it starts just inside the crown,
  // and its top at 1.65 ends within the bulb.
  return Cylinder({0, 0, 0}, {0, 0.5f, 0}, 0.06f, 8)
      .Paint(kSteel, 1)
      .Add(Torus(0.09f, 0.03f, 10, 4).Paint(kGold, 1).Move({0, 0.1f, 0}).Repeat(3, {0, 0.13f, 0}));
}

Shape Bulb(Color color, float glow) { return Ball({}, 0.2f, 12).Paint(color, 1).Glow(glow); }

// The two carpet discs lie 0.005 and 0.009 above the floor. The small steps keep the surfaces from
// flickering through one another.
Shape StudioFittings() {
  Shape fittings;
  fittings.Add(props::Spotlight(), {-2.2f, 0, -0.6f}, {0, 30, 0})
      .Add(props::Spotlight(), {2.3f, 0, -0.4f}, {0, -35, 0});
  const Shape sign = props::MarqueeSign(QuestionMark());
  fittings.Add(sign, {-1.9f, 2.5f, kBackWall - 0.05f}).Add(sign, {1.9f, 2.5f, kBackWall - 0.05f});
  fittings.Add(props::PottedPlant(), {2.1f, 0, 0.9f}, {}, 1.3f).Add(props::PottedPlant(0x6CC6FA), {-2.4f, 0, 0.9f});
  // A strip of carpet for the chair, like a stage.
  fittings.Add(Disc({0, 0.005f, 0.1f}, 1.35f, 32).Paint(0x8A63E8))
      .Add(Disc({0, 0.009f, 0.1f}, 1.22f, 32).Paint(0x6A4AC8));
  return fittings;
}

}  // namespace vow::detector
