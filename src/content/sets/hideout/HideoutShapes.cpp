/*
 * Models the hideout's parts out of simple solids and flat outlines. Walls are drawn along x at z
 * = 0 with their decoration towards -z, then turned and moved into place, and symmetrical parts
 * are drawn once and mirrored. The doorway, hinge and seat measures are shared, so the door leaf,
 * its surround, the screws and the chair fit one another only while they all keep to those
 * constants. ChairSplinters differs from the rest: it returns a list of separate pieces with
 * places and collider sizes.
 */
#include "content/sets/hideout/HideoutShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/Room.h"

namespace vow::hideout {
namespace {

/// The top one is riveted: the door swings on it once the screws are out.
constexpr std::array kHinges{Vec3(-0.72f, 1.62f, -0.09f), kScrewHoles[0], kScrewHoles[1], kScrewHoles[2]};

using namespace palette;

constexpr float kDadoHeight = 1.05f;
constexpr Color kPanelling = 0x8A4A38;
constexpr Color kSteel = 0xCDD6EA;
constexpr Color kRope = 0xF2D08A;
constexpr Wallpaper kPaper{0xC23A5E, 0x6E2458, 1.07f};

/// Wooden panels along the foot of a wall at z = 0.
Shape Dado(float left, float right) {
  const float width = right - left, middle = (left + right) / 2;
  // Rounds down, so panels are never narrower than 0.6 from one to the next: a wall of 7.5 gets 12
  // at 0.625, and one of 2.35 gets 3 at about 0.78. The width must be at least 0.6, or the count
  // is zero and the step has nothing to divide by.
  const int count = int(width / 0.6f);
  const float step = width / float(count);
  return Box({middle, kDadoHeight / 2, -0.01f}, {width, kDadoHeight, 0.02f})
      .Paint(kPanelling)
      .Add(RoundedBox({left + step / 2, 0.55f, -0.02f}, {step - 0.16f, 0.7f, 0.03f}, 0.012f, 1)
               .Repeat(count, {step, 0, 0})
               .Paint(Shade(kPanelling, 1.12f)))
      .Add(Box({middle, kDadoHeight, -0.025f}, {width, 0.05f, 0.05f}).Paint(kGold, 0.8f))
      .Glow(0.25f);
}

Shape DoorSurround() {
  const float radius = kDoorway.x / 2 + 0.05f;
  // The height at which the straight posts end and the arch begins, 2.35 - 0.57 = 1.78. With the
  // radius of 0.62 the middle of the arch's tube tops out at 2.4.
  const float spring = kDoorway.y - kDoorway.x / 2;
  const auto arch = [&](float t) { return Vec3(radius * std::cos(t * kPi), spring + radius * std::sin(t * kPi), 0); };
  Shape frame = Tube(
      arch, [](float) { return 0.085f; }, 20, 8);
  // Spans x from 0.57, the edge of the doorway, to 0.85, which is where the dadoes beside a
  // doorway start. A change of width here has to be carried over to them.
  frame.Add(Box({radius + 0.09f, spring / 2, 0}, {0.28f, spring, 0.12f}).Mirror())
      .Add(RoundedBox({radius + 0.08f, spring + 0.03f, 0}, {0.34f, 0.1f, 0.2f}, 0.02f, 1).Mirror())
      .Paint(0x5E3030, 0.3f);
  // The face of each plate lies at z = -0.09, the depth of the holes, and the dark disc sits 0.002
  // in front of it so that the two surfaces do not coincide.
  for (const Vec3& hole : kHinges) {
    frame.Add(RoundedBox({hole.x, hole.y, -0.07f}, {0.23f, 0.26f, 0.04f}, 0.018f, 1).Paint(kGold, 0.8f))
        .Add(Capsule({-0.585f, hole.y - 0.12f, -0.08f}, {-0.585f, hole.y + 0.12f, -0.08f}, 0.03f, 0.03f, 8)
                 .Paint(kGold, 1))
        .Add(Fill(EllipseOutline(Vec2(0.035f), 10)).Paint(0x34203A), hole - kForward * 0.002f);
  }
  // The rivet covers the disc of the top hinge, which has no screw.
  return frame.Add(Ball(kHinges[0], {0.06f, 0.06f, 0.03f}).Paint(kGold, 1));
}

Shape Sconce() {
  return Tube({{0, -0.2f, 0}, {0, -0.24f, -0.12f}, {0, -0.08f, -0.17f}}, 0.018f, 6, 6)
      .Add(Ball({0, -0.18f, 0}, {0.06f, 0.1f, 0.03f}, 8))
      .Paint(kGold, 1)
      .Add(Cone({0, -0.08f, -0.17f}, {0, 0.13f, -0.17f}, 0.14f, 0.08f).Paint(0xFFEBA8).Glow(1));
}

/// The boss's pride: a painting of his goldfish, in a hat.
Shape FishPortrait() {
  // Each coat lies 0.004 nearer to the viewer than the one before, so whatever overlaps must have
  // a higher number than what it covers: the pupil is coat 4 on the white's 3.
  const auto paint = [](const Outline& outline, Vec2 at, int coat, Color color) {
    return Fill(outline).Move({at, -0.02f - 0.004f * float(coat)}).Paint(color).Glow(0.7f);
  };
  const Outline canvas = RoundedOutline({0.85f, 0.66f}, 0.05f);
  return Rim(canvas, 0.045f)
      .Paint(kGold, 1)
      .Add(paint(canvas, {}, 0, 0x4FC0D8))
      .Add(paint({{0, 0}, {0.2f, 0.14f}, {0.15f, 0}, {0.2f, -0.14f}}, {0.12f, -0.08f}, 1, 0xFF7A30))
      .Add(paint(EllipseOutline({0.22f, 0.14f}), {-0.05f, -0.08f}, 2, 0xFF9A3C))
      .Add(paint(EllipseOutline(Vec2(0.04f), 10), {-0.16f, -0.06f}, 3, kWhite))
      .Add(paint(EllipseOutline(Vec2(0.02f), 8), {-0.17f, -0.06f}, 4, 0x34203A))
      .Add(paint(RoundedOutline({0.3f, 0.035f}, 0.015f), {-0.08f, 0.05f}, 3, 0x34203A))
      .Add(paint(RoundedOutline({0.18f, 0.14f}, 0.04f), {-0.08f, 0.11f}, 3, 0x34203A));
}

Shape Safe() {
  const Vec3 hub{0, 0.5f, -0.34f};
  const Shape spokes = Capsule({}, {0, 0.14f, 0}, 0.014f, 0.024f, 6).RepeatAround(5, kForward);
  // Its underside is at its origin, so the ingots stack by height alone: three on the safe's top
  // at 0.96 and two at 1.04, shifted by half a step to lie over the gaps.
  const Shape ingot = RoundedBox({0, 0.04f, 0}, {0.13f, 0.08f, 0.3f}, 0.02f, 1).Paint(kGold, 1);
  return RoundedBox({0, 0.48f, 0}, {0.76f, 0.96f, 0.6f}, 0.06f)
      .Paint(0x2F8A80, 0.5f)
      .Add(RoundedBox({0, 0.5f, -0.3f}, {0.58f, 0.74f, 0.04f}, 0.02f, 1).Paint(0x4FB0A0, 0.5f))
      .Add(Shape(spokes).Add(Ball({}, 0.055f, 8)).Paint(kGold, 1), hub)
      .Add(Shape(ingot).Repeat(3, {0.15f, 0, 0}), {-0.15f, 0.96f, 0})
      .Add(Shape(ingot).Repeat(2, {0.15f, 0, 0}), {-0.075f, 1.04f, 0});
}

Shape MoneyBag() {
  // The profile starts and ends on the axis, which closes the bag. The last point is lower than
  // the rim, so the mouth dips inwards, and the tie sits at the neck, at 0.4.
  return Lathe({{0, 0}, {0.19f, 0.04f}, {0.22f, 0.2f}, {0.07f, 0.4f}, {0.12f, 0.5f}, {0, 0.47f}}, 12)
      .Paint(0xE8C898)
      .Add(Torus(0.075f, 0.018f, 10, 5).Move({0, 0.4f, 0}).Paint(kRose))
      .Add(props::Coin(), {0, 0.19f, -0.215f}, {}, 0.45f);
}

Shape ChairLeg() { return Cone({0, -0.165f, 0}, {0, 0.165f, 0}, 0.028f, 0.04f, 8).Paint(kWood, 0.3f); }
Shape ChairSeat() { return RoundedBox({}, {0.56f, 0.06f, 0.48f}, 0.025f).Paint(Shade(kWood, 1.15f), 0.3f); }
// Reaches further up than down, because the knob is on top. Placed at 0.73, its foot is at 0.4, on
// top of the seat.
Shape ChairPost() {
  return Cylinder({0, -0.33f, 0}, {0, 0.3f, 0}, 0.032f, 8).Add(Ball({0, 0.33f, 0}, 0.05f, 8)).Paint(kWood, 0.3f);
}
Shape ChairSlat() { return RoundedBox({}, {0.48f, 0.1f, 0.035f}, 0.015f, 1).Paint(Shade(kWood, 1.15f), 0.3f); }

/// Half of three turns of rope, bulging along +z.
Shape RopeHalf() {
  // The ends lie at z = -0.15 and the bulge reaches 0.08. ChairSplinters puts one half at 0.1 and
  // the other, turned round, at -0.2, so the ends of both meet at -0.05 and close the loop.
  Shape coils;
  for (const float height : {-0.055f, 0.f, 0.055f}) {
    const auto turn = [height](float t) {
      const Vec3 round = Around(t / 2 - 0.25f, 1);
      return Vec3(0.28f * round.x, height, 0.23f * round.z - 0.15f);
    };
    // The thickness swells twelve times along the half turn, between 0.022 and 0.03, which reads
    // as twisted strands.
    const auto twist = [](float t) { return 0.026f + 0.004f * std::cos(t * kTau * 12); };
    coils.Add(Tube(turn, twist, 24, 6).Paint(height == 0 ? Shade(kRope, 0.9f) : kRope));
  }
  return coils;
}

}  // namespace

Shape Shell() {
  const float side = kRoomSize.x / 2, depth = kRoomSize.z;
  // Drawn from x = 0 to 7.5. A turn of 90 about y sends +x to -z, into the room, and the decorated
  // side to -x, so that at x = 3.2 the wall faces inwards. Its mirror image is the wall opposite.
  const Shape sideWall = PaperedWall(0, depth, kRoomSize.y, kPaper).Add(Dado(0, depth));
  const Outline rug = EllipseOutline({1.55f, 1.35f}, 32);
  Shape carpet;
  // Each ring is smaller and lies a little higher than the one before, or the first would hide the
  // rest. The sizes run 1, 0.97, 0.85, 0.82 and the heights 0.0025, 0.004, 0.01, 0.0115, which
  // leaves narrow gold borders and broad green bands.
  float shrink = 1;
  for (const Color ring : {kGold, Color(0x1F7A78), kGold, Color(0x2FA098)}) {
    carpet.Add(Fill(rug).Paint(ring), {0, (1.05f - shrink) * 0.05f, 0}, {90, 0, 0}, shrink);
    shrink -= ring == kGold ? 0.03f : 0.12f;
  }
  // Floor, doorway wall and two side walls. The end at z = -7.5 stays open, and the back hall
  // carries on from there.
  return Tiles({kRoomSize.x, depth}, {0.28f, 1.5f}, 0xC98A58, 0xB87848)
      .Move({0, 0, -depth / 2})
      .Add(carpet, {-0.3f, 0, -2.2f})
      .Add(PaperedWall(-side, side, kRoomSize.y, kPaper, kDoorway))
      .Add(Dado(0.85f, side).Mirror())
      .Add(Shape(sideWall).Turn({0, 90, 0}).Move({side, 0, 0}).Mirror());
}

Shape Ceiling() {
  // Flipped to face down into the room.
  return Ground({0, kRoomSize.y, -kRoomSize.z / 2}, {kRoomSize.x, kRoomSize.z}).Flip().Paint(kPaper.top).Glow(0.9f);
}

Shape BackHall() {
  // The hall runs from 7.5 to 21 along -z, which puts its lamps at 9.5, 13.5 and 17.5.
  const float side = kRoomSize.x / 2, from = kRoomSize.z, to = kRoomSize.z + kBackHallLength;
  const Shape sideWall = PaperedWall(from, to, kRoomSize.y, kPaper).Add(Dado(from, to));
  Shape hall = Tiles({kRoomSize.x, kBackHallLength}, {0.5f, 0.5f}, 0x9C7CC8, 0x8A68B8)
                   .Move({0, 0, -(from + to) / 2})
                   .Add(Ground({0, 0.004f, -(from + to) / 2}, {1.4f, kBackHallLength}).Paint(0xDB2448))
                   .Add(Shape(sideWall).Turn({0, 90, 0}).Move({side, 0, 0}).Mirror())
                   // The far wall faces back into the hall, with the way out in it.
                   .Add(PaperedWall(-side, side, kRoomSize.y, kPaper, kDoorway)
                            .Add(Dado(0.85f, side).Mirror())
                            .Add(DoorSurround())
                            .Turn({0, 180, 0})
                            .Move({0, 0, -to}));
  // The night outside, through the way out.
  hall.Add(Panel({0, 2, 0}, {4, 4}).Gradient({}, 0xFFB8B0, {0, 4, 0}, 0x4A3CA8).Glow(1).Turn({0, 180, 0}),
           {0, 0, -to - 1.5f});
  // The night round the house, seen over the walls as the walk camera follows her to the end: dark ground, and the
  // sky beyond it.
  hall.Add(Ground({0, -0.05f, -to}, {34, 36}).Paint(0x2A2456).Glow(1));
  // Spans heights from -1 to 25, as its gradient does, and so starts below the ground. The ground
  // reaches z = -39 and this stands at -38, so no gap shows where they meet.
  hall.Add(Panel({0, 12, 0}, {44, 26}).Gradient({0, -1, 0}, 0x4A3CA8, {0, 25, 0}, 0x1E1A4A).Glow(1).Turn({0, 180, 0}),
           {0, 0, -to - 17});
  // Lamps down both walls.
  for (float z = from + 2; z < to - 1; z += 4) hall.Add(Sconce().Turn({0, 90, 0}).Move({side, 2.2f, -z}).Mirror());
  return hall;
}

Shape BackHallCeiling() {
  // Runs from z = -7.5 to -21 at the height and in the colour of the room's ceiling, so that the
  // two join without a step.
  return Ground({0, kRoomSize.y, -kRoomSize.z - kBackHallLength / 2}, {kRoomSize.x, kBackHallLength})
      .Flip()
      .Paint(kPaper.top)
      .Glow(0.9f);
}

Shape Crate() {
  // The bands measure 0.64 against the body's 0.6, so they stand out by 0.02.
  return RoundedBox({0, 0.3f, 0}, Vec3(0.6f), 0.03f, 1)
      .Paint(0xC98A58, 0.2f)
      .Add(Box({0, 0.3f, 0}, {0.64f, 0.08f, 0.64f}).Paint(0x8A5A38))
      .Add(Box({0, 0.3f, 0}, {0.08f, 0.64f, 0.64f}).Paint(0x8A5A38));
}

Shape Barrel() {
  // The second hoop is the first one raised by 0.35, which sets them about evenly above and below
  // the widest part.
  return Lathe({{0, 0}, {0.26f, 0}, {0.31f, 0.35f}, {0.26f, 0.72f}, {0, 0.72f}}, 14)
      .Paint(0x3FA08A, 0.4f)
      .Add(Cylinder({0, 0.17f, 0}, {0, 0.2f, 0}, 0.3f, 14).Repeat(2, {0, 0.35f, 0}).Paint(kGold, 0.8f));
}

Shape CorkGun() {
  return RoundedBox({0, 0.02f, 0.08f}, {0.05f, 0.06f, 0.22f}, 0.02f, 1)
      .Paint(0x2FA098, 0.6f)
      .Add(RoundedBox({0, -0.05f, -0.01f}, {0.045f, 0.12f, 0.05f}, 0.015f, 1).Turn({-15, 0, 0}).Paint(0x1F7A78))
      .Add(Cylinder({0, 0.03f, 0.19f}, {0, 0.03f, 0.23f}, 0.022f, 10).Paint(kGold, 1));
}

Shape Cork() { return Cone({0, 0, -0.05f}, {0, 0, 0.05f}, 0.05f, 0.038f, 10).Paint(0xD9A66A, 0.2f); }

Shape Furnishings() {
  const props::View night{.horizon = 0x8A7AE0, .sky = 0x2C2878, .land = 0x34508A, .clouds = 0xB8B0F0};
  // The surround brings the hinge plates with it, so they stay on the wall while the door's straps
  // swing. Only the sconces, windows and swags are mirrored. The safe, bags and plant stand on one
  // side each.
  return DoorSurround()
      .Add(Sconce().Move({1.12f, 2.2f, 0}).Mirror())
      .Add(FishPortrait(), {0, 2.98f, -0.02f})
      .Add(Safe(), {1.4f, 0, -0.4f})
      .Add(MoneyBag(), {1.25f, 0, -1}, {0, 15, 0})
      .Add(MoneyBag(), {1.65f, 0, -1.1f}, {0, 30, 0}, 0.8f)
      .Add(props::Window({0.9f, 1.8f}, night).Move({2, 1.25f, -0.01f}).Mirror())
      .Add(props::Swag(1.3f, 0.5f, 0x1F7A78).Move({2, 3.35f, -0.08f}).Mirror())
      .Add(props::PottedPlant(kGold), {-2.7f, 0, -0.45f}, {}, 1.4f);
}

Shape Yard() {
  // Slightly lower than the path, so that the two do not coincide. The sky closes the view at z =
  // 12, with the stars at 11.95 and the moon at 11.9 in front of it.
  Shape yard = Ground({0, -0.005f, 6}, {16, 12}).Paint(0x4FA878);
  yard.Add(Ground({0, 0, 6}, {1.3f, 12}).Paint(0xE8D8E8))
      .Add(Panel({0, 4, 12}, {18, 8}).Gradient({}, 0xFFB8B0, {0, 4, 0}, 0x4A3CA8).Glow(1))
      .Add(Fill(EllipseOutline(Vec2(0.45f))).Paint(0xFFF6C8).Glow(1), {0.5f, 2.6f, 11.9f});
  // The sine scatters the heights between 1.8 and 3.4, the same way in each build.
  for (int i = 0; i < 9; ++i) {
    const auto step = float(i);
    yard.Add(Fill(StarOutline(0.1f, 0.04f, 4)).Glow(1), {0.7f * step - 3, 2.6f + 0.8f * std::sin(step * 2.3f), 11.95f});
  }
  return yard.Add(props::Bush().Move({1.25f, 0, 5}).Repeat(2, {0, 0, 3}).Mirror());
}

Shape DoorLeaf() {
  constexpr Color kPaint = 0x2F8A80;
  const float middle = kDoorway.x / 2;
  Shape leaf = Extrude(ArchOutline(kDoorway.x, kDoorway.y, 20), 0.06f).Paint(kPaint, 0.3f);
  // The grooves are 0.064 deep in a leaf of 0.06, so they show by 0.002 on both faces. All this is
  // drawn about the middle of the door and then moved by half its width, which brings the hinge
  // edge to x = 0.
  leaf.Add(Box({-0.38f, 1, 0}, {0.014f, 2, 0.064f}).Repeat(5, {0.19f, 0, 0}).Paint(Shade(kPaint, 0.75f)))
      .Add(Fill(EllipseOutline(Vec2(0.17f))).Paint(0x6A5AD0).Glow(1), {0, 1.95f, -0.04f})
      .Add(Rim(EllipseOutline(Vec2(0.18f)), 0.028f).Paint(kGold, 1), {0, 1.95f, -0.04f})
      .Add(Ball({0.42f, 1.05f, -0.08f}, 0.055f, 10).Repeat(2, {0, 0, 0.16f}).Paint(kGold, 1))
      .Move({middle, 0, 0});
  const Outline strap = Soften({{0, -0.1f},
                                {0.2f, -0.04f},
                                {0.42f, -0.03f},
                                {0.48f, -0.09f},
                                {0.6f, 0},
                                {0.48f, 0.09f},
                                {0.42f, 0.03f},
                                {0.2f, 0.04f},
                                {0, 0.1f}});
  // Added after the move, since the strap is drawn from the hinge edge outwards. The heights come
  // from the hinges, so the straps meet the plates on the surround.
  for (const Vec3& hole : kHinges) leaf.Add(Extrude(strap, 0.03f).Paint(kGold, 0.8f), {0, hole.y, -0.04f});
  return leaf;
}

Shape Screw() {
  // Crossed with a copy of itself to make the recess. It ends at 0.042, just above the head's
  // 0.04, so that the dark cross is not buried.
  const Shape slot = Box({0, 0.036f, 0}, {0.105f, 0.012f, 0.022f});
  return SharpLathe({{0, 0}, {0.078f, 0}, {0.078f, 0.022f}, {0.06f, 0.04f}, {0, 0.04f}}, 16)
      .Add(Cone({}, {0, -kScrewLength, 0}, 0.028f, 0.02f, 8))
      .Add(Tube([](float t) { return Around(t * 5, 0.026f, -kScrewLength * t); }, [](float) { return 0.01f; }, 40, 4))
      .Paint(kSteel, 1)
      .Add(Shape(slot).Add(slot, {}, {0, 90, 0}).Paint(kIron));
}

Shape Screwdriver() {
  // Bulges to 0.057 from the axis, beyond the handle's 0.05, so that the ribs stand out of the
  // grip.
  const Shape rib = Capsule({0.043f, 0.25f, 0}, {0.043f, 0.39f, 0}, 0.014f, 0.014f, 6);
  return Cylinder({0, 0.04f, 0}, {0, 0.2f, 0}, 0.014f, 8)
      .Add(Box({0, 0.025f, 0}, {0.045f, 0.06f, 0.012f}))
      .Paint(kSteel, 1)
      .Add(Lathe({{0, 0.18f}, {0.045f, 0.19f}, {0.032f, 0.22f}, {0.05f, 0.27f}, {0.05f, 0.4f}, {0, 0.44f}}, 12)
               .Paint(0xFF3D5A, 0.8f))
      .Add(Shape(rib).RepeatAround(4).Paint(0xFFE066, 0.8f));
}

std::vector<Splinter> ChairSplinters() {
  // The boxes are trimmed so that the burst does not start with pieces pushing each other apart.
  // The slats' boxes end at x = 0.21 and the posts' begin at 0.22, though the shapes themselves
  // overlap.
  std::vector<Splinter> pieces{{ChairSeat, "seat", {0, kSeatHeight - 0.03f, 0}, {0.54f, 0.06f, 0.46f}},
                               {ChairSlat, "slat", {0, 0.98f, -0.24f}, {0.42f, 0.1f, 0.04f}},
                               {ChairSlat, "slat", {0, 0.52f, -0.24f}, {0.42f, 0.1f, 0.04f}},
                               {RopeHalf, "rope", {0, 0.7f, 0.1f}, {0.4f, 0.15f, 0.14f}},
                               {RopeHalf, "rope", {0, 0.7f, -0.2f}, {0.4f, 0.15f, 0.14f}, 180}};
  for (const float side : {-1.f, 1.f}) {
    // This box starts at 0.42, clear of the seat's top at 0.4, and the legs' end at 0.325, below
    // its underside at 0.34.
    pieces.push_back({ChairPost, "post", {0.25f * side, 0.73f, -0.24f}, {0.06f, 0.62f, 0.06f}});
    for (const float z : {-0.19f, 0.19f})
      pieces.push_back({ChairLeg, "leg", {0.23f * side, 0.17f, z}, {0.07f, 0.31f, 0.07f}});
  }
  return pieces;
}

}  // namespace vow::hideout
