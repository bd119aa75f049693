/*
 * Models the craft room and the things made in it: paper, scissors, cards, the letter, the
 * envelope and the gift box. Each function builds a shape around an origin chosen for its use,
 * often a fold, a pivot or a corner, so moving that origin changes how the piece turns or scales.
 * Order matters within a function, since Paint, Slot and Each act on the parts joined so far.
 * Surfaces that take a pattern are painted white in slot 0, and trim that must keep its own colour
 * goes to slot 1. Thin layers are stacked by small steps in height so that they do not flicker.
 */
#include "content/sets/craft/CraftShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Furniture.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"
#include "content/props/Sewing.h"

namespace vow::craft {
namespace {

using namespace palette;

constexpr Color kPaperColours[] = {0xFF9EC0, 0x9EE6C9, 0xC7A8FF, 0xFFD36E, 0x8FD2FF};

// Wraps round the five colours, so 7 gives the third. The number must not be negative, as the
// remainder would then index before the array.
Color PaperColour(int number) { return kPaperColours[number % 5]; }

/// A spool of ribbon on the pegboard, with a loose end hanging.
Shape RibbonSpool(Color colour) {
  Shape spool = Cylinder({0, 0, -0.03f}, {0, 0, -0.09f}, 0.09f, 16).Paint(colour, 0.4f);
  // The cream core is 5 mm longer than the ribbon at either end, so it shows as a hub.
  spool.Add(Cylinder({0, 0, -0.025f}, {0, 0, -0.095f}, 0.045f, 10).Paint(kCream))
      .Add(Box({0.07f, -0.14f, -0.06f}, {0.04f, 0.22f, 0.004f}).Paint(colour, 0.4f))
      .Add(Cylinder({0, 0, 0}, {0, 0, -0.1f}, 0.012f, 6).Paint(kDarkWood));
  return spool;
}

Shape Pegboard() {
  Shape board = RoundedBox({0, 1.55f, -0.02f}, {1.5f, 0.9f, 0.04f}, 0.02f, 1).Paint(0xF3D2A8);
  board.Add(
      Ball({-0.66f, 1.16f, -0.045f}, 0.008f, 4).Repeat(12, {0.12f, 0, 0}).Repeat(7, {0, 0.13f, 0}).Paint(0xD9A878));
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 5; ++i) {
      // The lower row is shifted by 0.14, half the spacing, so its spools hang between those
      // above: x runs from -0.56 in the first row and from -0.42 in the second.
      board.Add(RibbonSpool(PaperColour(i + 2 * row)),
                {-0.56f + 0.28f * float(i) + 0.14f * float(row), 1.82f - 0.36f * float(row), -0.04f});
    }
  }
  return board;
}

/// Open shelves of paper rolls standing on end, jars of buttons and boxes.
Shape Shelves(int seed) {
  // The seed shifts the heights and colours so that two units differ. Seed 2 gives rolls of 0.52,
  // 0.42, 0.47 and 0.52, and even the tallest ends at 1.14, under the next shelf at 1.18.
  Shape shelves = Box({0, 1.2f, -0.02f}, {0.9f, 2.4f, 0.04f}).Paint(0xFFC2D1);
  shelves.Add(Box({0.45f, 1.2f, -0.17f}, {0.05f, 2.4f, 0.32f}).Mirror().Paint(kCream))
      .Add(Box({0, 0.6f, -0.17f}, {0.9f, 0.04f, 0.32f}).Repeat(3, {0, 0.6f, 0}).Paint(kCream))
      .Add(Box({0, 0.3f, -0.17f}, {0.9f, 0.6f, 0.3f}).Paint(kCream))
      .Add(RoundedBox({0, 0.3f, -0.33f}, {0.78f, 0.45f, 0.03f}, 0.02f, 1).Paint(0xFFD9E4))
      .Add(Ball({0, 0.3f, -0.355f}, 0.03f, 6).Paint(kGold, 1));
  for (int i = 0; i < 4; ++i) {
    const float x = -0.3f + 0.2f * float(i);
    const float height = 0.42f + 0.05f * float((i + seed) % 3);
    shelves.Add(Cylinder({x, 0.62f, -0.17f}, {x, 0.62f + height, -0.17f}, 0.07f, 12).Paint(PaperColour(i + seed)));
    shelves.Add(Cylinder({x, 0.62f + height, -0.17f}, {x, 0.625f + height, -0.17f}, 0.03f, 8).Paint(0xB88458));
  }
  // A jar of buttons and a box of glitter on the middle shelf, a bouquet of paper flowers on the top one.
  shelves.Add(Lathe({{0, 0}, {0.09f, 0}, {0.1f, 0.04f}, {0.1f, 0.2f}, {0.07f, 0.23f}, {0, 0.23f}}, 14)
                  .Paint(Color(0xD8F4FF), 1)
                  .Move({-0.2f, 1.22f, -0.17f}));
  for (int i = 0; i < 6; ++i) {
    const int row = i / 3;  // Balls of yarn, three to a row.
    shelves.Add(
        Ball({-0.25f + 0.02f * float(i % 3), 1.26f + 0.04f * float(row), -0.17f + 0.02f * float(i % 2)}, 0.025f, 6)
            .Paint(PaperColour(i + seed)));
  }
  shelves.Add(props::GiftBox(PaperColour(seed + 3)).Scale(0.7f), {0.18f, 1.22f, -0.17f}, {0, 15, 0})
      .Add(props::Posy(0.13f, 7), {0, 1.95f, -0.17f});
  return shelves;
}

Shape Bunting(float height, float z) {
  const auto cord = [=](float t) {
    // The middle control point is 0.7 lower, but the curve sags only half of that: from 2.95 at
    // the ends to 2.6 in the middle.
    return Bezier(Vec3(-2.2f, height, z), {0, height - 0.7f, z}, {2.2f, height, z}, t);
  };
  Shape bunting = Tube(
      cord, [](float) { return 0.008f; }, 16, 4);
  for (int flag = 0; flag < 15; ++flag) {
    // Each flag hangs at the middle of its share of the cord and tilts roughly with its slope: the
    // eighth, at t = 0.5, is level, and the first, at t = 0.033, leans by about -19 degrees.
    const float t = (float(flag) + 0.5f) / 15;
    bunting.Add(Fill({{-0.11f, 0}, {0, -0.24f}, {0.11f, 0}}).Paint(PaperColour(flag)).Glow(0.4f), cord(t),
                {0, 0, (t - 0.5f) * 40});
  }
  return bunting;
}

}  // namespace

Shape Fittings() {
  Shape wall = props::Window({1.1f, 1.5f}).Move({-1.6f, 1.1f, 0});
  wall.Add(Pegboard(), {0.3f, 0, 0})
      .Add(Shelves(0), {-2.7f, 0, 0})
      .Add(Shelves(2), {1.75f, 0, 0})
      .Add(props::PottedPlant(), {2.55f, 0, -0.3f})
      .Add(Bunting(2.95f, -0.3f));
  // Everything so far was built against a wall at z = 0 and moves back as one. The rug is added
  // after the move so that it stays at the room's origin.
  return wall.Move({0, 0, kBackWall})
      .Add(Disc({0, 0.004f, 0}, 1.6f, 36).Paint(0xFFB7C9))
      .Add(Disc({0, 0.008f, 0}, 1.5f, 36).Paint(0xFFD3DE));
}

Shape CraftTable() {
  // Deep on the near side, so that the close views down onto the work show table, not floor, at their foot.
  constexpr float kNear = -0.95f, kFar = 0.6f, kMiddle = (kNear + kFar) / 2, kDepth = kFar - kNear;
  // The top surface is y = 0 and the legs reach down to -kTableHeight, so the table has to be
  // placed at kTableHeight to stand on the floor.
  Shape table = RoundedBox({0, -0.03f, kMiddle}, {2.1f, 0.06f, kDepth}, 0.025f, 2).Paint(0xE8B27C);
  table.Add(Box({0, -0.065f, kMiddle}, {1.96f, 0.03f, kDepth - 0.14f}).Paint(0xC98E5C))
      .Add(Cylinder({0.95f, -0.07f, 0.5f}, {0.95f, -kTableHeight, 0.5f}, 0.035f, 10).Mirror().Paint(0xC98E5C));
  table.Add(Cylinder({0.95f, -0.07f, kNear + 0.1f}, {0.95f, -kTableHeight, kNear + 0.1f}, 0.035f, 10)
                .Mirror()
                .Paint(0xC98E5C));
  // A cutting mat under the work, with its grid.
  table.Add(RoundedBox({0, 0.002f, -0.02f}, {1.3f, 0.004f, 0.8f}, 0.002f, 1).Paint(0x5FC7A8));
  // The grid lies half a millimetre above the mat's surface at 0.004. Thirteen lines run from x =
  // -0.6 to 0.6, and the eight across them from z = -0.37 to 0.33.
  const Shape rules = Ground({-0.6f, 0.0045f, -0.02f}, {0.003f, 0.76f}).Repeat(13, {0.1f, 0, 0}).Paint(0x9FE6CF);
  table.Add(rules).Add(Ground({0, 0.0045f, -0.37f}, {1.26f, 0.003f}).Repeat(8, {0, 0, 0.1f}).Paint(0x9FE6CF));
  // Round the edges: pencils, spools, a jar of flowers and a stack of cards.
  table.Add(PencilPot(), {-0.88f, 0, 0.38f})
      .Add(props::Spool(kRose), {0.8f, 0, 0.42f}, {}, 1.4f)
      .Add(props::Spool(kSky), {0.9f, 0, 0.32f}, {}, 1.4f)
      .Add(props::Pincushion(), {0.86f, 0, -0.42f}, {}, 0.8f)
      .Add(props::Posy(0.1f, 7), {-0.85f, 0.16f, -0.38f})
      .Add(Lathe({{0, 0}, {0.06f, 0}, {0.065f, 0.14f}, {0.05f, 0.17f}, {0, 0.17f}}, 14)
               .Paint(Color(0xCFF3FF), 1)
               .Move({-0.85f, 0, -0.38f}));
  // Heights rise by 8 mm for cards 6 mm thick, so they never cut into each other while fanned from
  // -12 to 12 degrees.
  for (int card = 0; card < 4; ++card) {
    table.Add(RoundedBox({0.78f, 0.006f + 0.008f * float(card), 0.05f}, {0.2f, 0.006f, 0.28f}, 0.003f, 1)
                  .Paint(PaperColour(card)),
              {}, {0, 8.f * float(card) - 12, 0});
  }
  return table;
}

Shape PaperRoll(float length, float radius) {
  // The roll lies along x. Its paper stays white and outside slot 1, apart from the cardboard, so
  // the two can be given different materials.
  Shape roll = Cylinder({-length / 2, 0, 0}, {length / 2, 0, 0}, radius, 24).Paint(kWhite);
  // The cardboard core, and a curl of the paper's edge.
  roll.Add(
          Cylinder({-length / 2 - 0.01f, 0, 0}, {length / 2 + 0.01f, 0, 0}, radius * 0.35f, 12).Paint(0xC69464).Slot(1))
      .Add(Disc({0, 0, 0}, radius * 0.22f, 10)
               .Turn({0, 0, 90})
               .Move({-length / 2 - 0.012f, 0, 0})
               .Paint(0x6B4A30)
               .Slot(1))
      .Add(Disc({0, 0, 0}, radius * 0.22f, 10)
               .Turn({0, 0, -90})
               .Move({length / 2 + 0.012f, 0, 0})
               .Paint(0x6B4A30)
               .Slot(1));
  return roll;
}

// One corner is at the origin and the sheet covers x from 0 to 1 and z from -1 to 0, so scaling it
// grows it away from that corner. Both sides are drawn, as it can be seen from below.
Shape Sheet() { return Ground({0.5f, 0, -0.5f}, {1, 1}, 2, 2).Paint(kWhite).TwoSided(); }

// The side is 1 or -1 and mirrors the outline. The handle lies across the pivot from its blade, as
// in real scissors, and the origin is the pivot, so turning about y opens or closes the pair.
Shape ScissorBlade(float side) {
  Shape blade = Extrude({{0, 0}, {0.03f * side, 0.08f}, {0.012f * side, 0.5f}, {-0.01f * side, 0.08f}}, 0.015f, 0.004f)
                    .Turn({90, 0, 0})
                    .Paint(0xDCE6F0, 1);
  blade
      .Add(Torus(0.09f, 0.025f, 16, 6)
               .Turn({90, 0, 0})
               .Move({-0.11f * side, 0.01f, -0.14f})
               .Paint(side > 0 ? kRose : kPink, 0.6f))
      .Add(Capsule({0, 0.01f, 0}, {-0.08f * side, 0.01f, -0.07f}, 0.022f, 0.022f).Paint(side > 0 ? kRose : kPink, 0.6f))
      .Add(Ball({0, 0.025f, 0}, 0.018f, 8).Paint(kGold, 1));
  return blade;
}

Shape Ribbon(float length) {
  Shape band = RoundedBox({0, 0.012f, 0}, {length, 0.01f, 0.16f}, 0.004f, 1).Paint(kGold, 0.7f);
  // The bow has a fixed size, so the length stretches only the band.
  band.Add(props::Bow(kGold), {0, 0.04f, 0}, {80, 0, 0}, 0.34f);
  return band;
}

// Runs from z = 0 to 1, so its z scale is the length of the cut and it grows from the origin.
Shape Slit() { return Box({0, 0.004f, 0.5f}, {0.025f, 0.004f, 1}).Paint(0x4A2848); }

Shape CutGuide() {
  // Twelve dashes, 0.05 long with gaps of 0.03, lie just inside the edge at x = 1 and run from
  // about z = -0.015 to -0.945, the same side of the origin as the Sheet.
  return Ground({0.995f, 0.003f, -0.04f}, {0.006f, 0.05f}).Repeat(12, {0, 0, -0.08f}).Paint(0x8A63E8);
}

Shape CardLace() {
  Shape lace = Ground({0, 0.004f, 0.74f}, {1.0f, 0.025f}).Paint(kGold).Glow(0.3f);
  // A copy turned half round makes the opposite edge. This must come before the side strips are
  // added, or they would be copied onto themselves.
  lace.Add(Shape(lace).Turn({0, 180, 0}));
  lace.Add(Ground({0.49f, 0.004f, 0}, {0.025f, 1.48f}).Mirror().Paint(kGold).Glow(0.3f));
  // The printing: two names with a heart between them, and the date.
  lace.Add(RoundedBox({-0.2f, 0.004f, -0.05f}, {0.26f, 0.002f, 0.05f}, 0.02f, 1).Mirror().Paint(0x4A2848))
      .Add(props::Heart(kRose).Scale(0.06f).Turn({90, 0, 0}), {0, 0.012f, -0.05f})
      .Add(RoundedBox({0, 0.004f, -0.2f}, {0.5f, 0.002f, 0.035f}, 0.015f, 1).Paint(0x8A63E8))
      .Add(RoundedBox({0, 0.004f, -0.3f}, {0.34f, 0.002f, 0.035f}, 0.015f, 1).Paint(0x8A63E8));
  return lace;
}

Shape Roses() {
  // The large flower sits at the origin and the smaller ones and leaves lie a little lower, so
  // that they tuck under it.
  Shape roses = props::Rose(kRose).Scale(0.13f);
  return roses.Add(props::Rose(kPink).Scale(0.1f), {-0.17f, -0.01f, -0.08f})
      .Add(props::Rose(kBlush).Scale(0.1f), {0.17f, -0.01f, -0.08f})
      .Add(props::Leaf().Scale(0.12f), {0.1f, -0.02f, 0.14f}, {0, 40, 0})
      .Add(props::Leaf().Scale(0.12f), {-0.1f, -0.02f, 0.14f}, {0, -40, 0});
}

Shape Daisies() {
  Shape daisies = props::Daisy().Scale(0.15f);
  return daisies.Add(props::Daisy(0xFFE27A).Scale(0.11f), {-0.2f, -0.01f, -0.07f})
      .Add(props::Daisy().Scale(0.11f), {0.2f, -0.01f, -0.07f})
      .Add(props::Leaf().Scale(0.12f), {0, -0.02f, 0.17f});
}

Shape Bouquet() { return props::Posy(0.2f, 11).Glow(0.15f); }

// The two components of nameRows are not a point: each is the z of one name's row.
Shape Letter(Vec2 nameRows) {
  const Vec2 half = kLetterSize / 2.f;
  Shape letter = RoundedBox({0, 0.01f, 0}, {kLetterSize.x, 0.02f, kLetterSize.y}, 0.01f, 1).Paint(0xFFF6E6);
  letter.Add(Ground({0, 0.021f, half.y - 0.08f}, {kLetterSize.x - 0.16f, 0.02f}).Paint(kGold).Glow(0.3f))
      .Add(Ground({0, 0.021f, -half.y + 0.08f}, {kLetterSize.x - 0.16f, 0.02f}).Paint(kGold).Glow(0.3f));
  for (const float row : {nameRows.x, nameRows.y}) {
    // The pale field is 0.08 larger than a name plate both ways, so a rim of 0.04 still shows
    // round a plate laid on it.
    letter.Add(Ground({0, 0.021f, row}, {kNameSize.x + 0.08f, kNameSize.y + 0.08f}).Paint(0xFCE9D6));
  }
  // Lines of writing under the names, with a heart between them.
  for (int line = 0; line < 5; ++line) {
    const float width = line % 2 ? 0.8f : 0.95f;
    letter.Add(
        RoundedBox({0, 0.022f, -0.25f - 0.14f * float(line)}, {width, 0.002f, 0.035f}, 0.015f, 1).Paint(0xB596E8));
  }
  // Halfway between the rows, so it follows them when they are moved.
  letter.Add(props::Heart(kRose).Scale(0.07f).Turn({90, 0, 0}), {0, 0.035f, (nameRows.x + nameRows.y) / 2});
  return letter;
}

Shape NamePlate(bool bride) {
  const Color colour = bride ? Color(0xFF8FB3) : Color(0x7FB6FF);
  Shape plate = RoundedBox({0, 0.03f, 0}, {kNameSize.x, 0.06f, kNameSize.y}, 0.03f, 2).Paint(colour, 0.4f);
  // A flourish of handwriting: loops along the plate.
  plate.Add(Tube([](float t) { return Vec3(-0.2f + 0.5f * t, 0.065f, 0.04f * std::sin(t * 18)); },
                 [](float) { return 0.012f; }, 24, 5)
                .Paint(kWhite)
                .Glow(0.3f));
  if (bride) {
    plate.Add(props::Heart(kWhite).Scale(0.07f).Turn({90, 0, 0}), {-0.32f, 0.07f, 0});
  } else {
    const Vec3 knot{-0.32f, 0.07f, 0};
    // A bow tie: two cones that widen from 0.01 at the knot to 0.06 at their ends.
    plate.Add(Ball(knot, {0.03f, 0.02f, 0.03f}, 8).Paint(kWhite))
        .Add(Cone(knot, knot - Vec3(0.09f, 0, 0), 0.01f, 0.06f, 8).Paint(kWhite))
        .Add(Cone(knot, knot + Vec3(0.09f, 0, 0), 0.01f, 0.06f, 8).Paint(kWhite));
  }
  return plate;
}

Shape NameMark(bool bride) {
  const Color colour = bride ? Color(0xFF5C93) : Color(0x4F8FF0);
  const Vec2 half = kNameSize / 2.f + 0.02f;
  // Nine dashes at a fixed spacing cover 0.87 along x whatever kNameSize is, so a change to the
  // plate's width needs another count here.
  Shape mark = Ground({-half.x + 0.05f, 0.004f, half.y}, {0.07f, 0.025f}).Repeat(9, {0.1f, 0, 0});
  // The far row is a copy of the near one, taken before the end bars join so that they are not
  // copied too.
  mark.Add(Shape(mark).Move({0, 0, -2 * half.y}));
  mark.Add(Ground({half.x, 0.004f, 0}, {0.025f, 0.2f}).Mirror());
  return mark.Paint(colour).Glow(0.6f);
}

Shape Sticker(int number) {
  // Each lies on a white die-cut backing, a little thicker than paper.
  Shape sticker = Cylinder({0, 0, 0}, {0, 0.02f, 0}, 0.2f, 18).Paint(kWhite);
  const Vec3 top{0, 0.03f, 0};
  // Five designs repeat, so 5 is a heart again. A negative number leaves a negative remainder or
  // 0, so it gives the bow or the heart. The upright props are turned to lie flat; the daisy
  // already does.
  switch (number % 5) {
    case 0:
      sticker.Add(props::Heart(kRose).Scale(0.16f).Turn({90, 0, 0}), top);
      break;
    case 1:
      sticker.Add(props::Star(kGold).Scale(0.16f).Turn({90, 0, 0}), top);
      break;
    case 2:
      sticker.Add(props::Daisy(0xFFE27A).Scale(0.17f), top);
      break;
    case 3:
      sticker.Add(props::Ring().Scale(1.5f), top + Vec3(0, 0.12f, 0), {90, 0, 0});
      break;
    default:
      sticker.Add(props::Bow(kLilac).Scale(0.17f), top, {90, 0, 0});
      break;
  }
  return sticker;
}

Shape EnvelopeBody() {
  const Vec2 half = kEnvelopeSize / 2.f;
  Shape back = RoundedBox({0, 0.015f, 0}, {kEnvelopeSize.x, 0.03f, kEnvelopeSize.y}, 0.01f, 1);
  // The pocket's front: two side folds and the bottom one, meeting under the flap.
  Shape pocket = Fill({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {0, -0.05f}, {-half.x, half.y}})
                     .Turn({90, 0, 0})
                     .Move({0, kPocketHeight, 0});
  // The pattern is laid by position over back and pocket together, repeating every 0.5 units. It
  // has to follow the joining of the pocket and come before the rim, which belongs to slot 1.
  back.Add(pocket).Each([](Vertex& vertex) { vertex.uv = 2.f * Vec2(vertex.position.x, vertex.position.z); });
  back.Paint(kWhite).Slot(0);
  return back.Add(Rim({{-half.x, half.y}, {0, -0.05f}, {half.x, half.y}}, 0.008f)
                      .Turn({90, 0, 0})
                      .Move({0, kPocketHeight + 0.002f, 0})
                      .Paint(0xE8D5C0)
                      .Slot(1));
}

Shape EnvelopeFlap() {
  const Vec2 half = kEnvelopeSize / 2.f;
  // The fold is the line z = 0 and the point lies at z = 0.62, so turning about x at the origin
  // closes the flap. It is seen from both sides on the way.
  Shape flap = Fill({{-half.x, 0}, {half.x, 0}, {0, 0.62f}}).Turn({90, 0, 0}).TwoSided();
  flap.Each([](Vertex& vertex) { vertex.uv = 2.f * Vec2(vertex.position.x, vertex.position.z); });
  flap.Paint(kWhite).Slot(0);
  // The seal, under the flap's point while it lies open, and on top once it is closed.
  return flap.Add(Cylinder({0, -0.035f, 0.5f}, {0, 0, 0.5f}, 0.11f, 16).Paint(0xD83A5C, 0.6f).Slot(1))
      .Add(props::Heart(0xFF8FA8).Scale(0.06f).Turn({-90, 0, 0}).Move({0, -0.04f, 0.5f}).Slot(1));
}

namespace {

/// Wrapping paper round a box: the pattern follows each side.
Shape& Wrapped(Shape& shape) {
  return shape.Each([](Vertex& vertex) {
    const Vec3 at = vertex.position;
    // The normal picks the two axes that lie in a side, so the pattern is not smeared along any of
    // them. A point (0.5, 0.25, 0.5) on a side facing x gets 1.6 * (0.5, 0.25) = (0.8, 0.4). The
    // faces of a plain box have normals of 1 or 0, well clear of the 0.7 limit.
    const bool facesX = std::abs(vertex.normal.x) > 0.7f;
    const bool facesY = std::abs(vertex.normal.y) > 0.7f;
    vertex.uv = 1.6f * (facesY ? Vec2(at.x, at.z) : facesX ? Vec2(at.z, at.y) : Vec2(at.x, at.y));
  });
}

}  // namespace

Shape GiftBoxBase() {
  const float half = kBoxWidth / 2;
  Shape box = Box({0, 0.02f, 0}, {kBoxWidth, 0.04f, kBoxWidth});
  for (int side = 0; side < 4; ++side) {
    // One wall, turned in steps of 90 degrees, makes all four. The top is open, so the walls are
    // drawn from inside as well.
    box.Add(Box({0, kBoxHeight / 2, half - 0.02f}, {kBoxWidth, kBoxHeight, 0.04f}).TwoSided(), {},
            {0, 90.f * float(side), 0});
  }
  // Wrapping comes after the walls are turned, because it reads their final positions and normals,
  // and before the tissue, which keeps its own colour.
  Wrapped(box).Paint(kWhite).Slot(0);
  // Tissue paper peeping out round the inside.
  return box.Add(Ground({0, 0.05f, 0}, {kBoxWidth - 0.1f, kBoxWidth - 0.1f}).Paint(0xFFE6EE).Slot(1));
}

Shape GiftFlap() {
  // It reaches from the fold at z = 0 to half the box's width, so two from opposite sides meet in
  // the middle. It is 0.02 narrower at each end to clear the walls.
  Shape flap = Box({0, 0.015f, kBoxWidth / 4}, {kBoxWidth - 0.04f, 0.03f, kBoxWidth / 2});
  Wrapped(flap).Paint(kWhite).Slot(0);
  return flap;
}

Shape GiftLid() {
  // Overhangs the box by 0.04 on each side, and its lower edge is at y = 0.
  const float width = kBoxWidth + 0.08f;
  Shape lid = Box({0, 0.15f, 0}, {width, 0.3f, width});
  Wrapped(lid).Paint(kWhite).Slot(0);
  // A gold ribbon crossed over it, and its bow.
  lid.Add(Box({0, 0.15f, 0}, {0.16f, 0.31f, width + 0.01f}).Paint(kGold, 0.7f).Slot(1))
      .Add(Box({0, 0.15f, 0}, {width + 0.01f, 0.31f, 0.16f}).Paint(kGold, 0.7f).Slot(1))
      .Add(props::Bow(kGold).Slot(1), {0, 0.42f, 0}, {20, 0, 0}, 0.6f);
  return lid;
}

Shape PencilPot() {
  Shape pot = Cylinder({0, 0, 0}, {0, 0.12f, 0}, 0.05f, 14).Paint(0x7B61D9, 0.4f);
  for (int pencil = 0; pencil < 5; ++pencil) {
    // Steps of 1.3 radians put the fifth pencil at 5.2, short of a full turn of 6.28, so none
    // lands on another.
    const float angle = float(pencil) * 1.3f;
    const Vec3 foot{0.02f * std::cos(angle), 0.02f, 0.02f * std::sin(angle)};
    // The tip is farther out than the foot, so the pencils lean outwards, and it ends at 0.19,
    // above the pot's rim at 0.12. The sharpened cone goes on in the same direction.
    const Vec3 tip = foot + Vec3(0.03f * std::cos(angle), 0.17f, 0.03f * std::sin(angle));
    pot.Add(Cylinder(foot, tip, 0.007f, 6).Paint(PaperColour(pencil)))
        .Add(Cone(tip, tip + 0.025f * glm::normalize(tip - foot), 0.007f, 0, 6).Paint(0xF7D9B5));
  }
  return pot;
}

}  // namespace vow::craft
