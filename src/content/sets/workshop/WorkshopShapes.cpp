/*
 * Models the workshop's fixed fittings, its table, the fabric bolt and the gown on show. Pieces
 * are built round a handy local origin and moved into place at the end, so whatever is added after
 * the move is already in room space. Cloth that takes the chosen fabric is put in slot 1 before
 * its trimmings are added, which keep their own paint. Dye picks the colours from a running
 * number, so a seed varies a group without any randomness.
 */
#include "content/sets/workshop/WorkshopShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/props/Sewing.h"

namespace vow::workshop {
namespace {

using namespace palette;

Color Dye(int number) {
  constexpr Color kDyes[] = {kRose, kGold, kSky, kLilac, kNewLeaf, 0xFF9A5A, kWhite};
  // As 3 and 7 share no factor, seven numbers in a row give all seven dyes, and neighbours are
  // never alike: 0 to 6 pick entries 0, 3, 6, 2, 5, 1, 4. A negative number would index before the
  // array.
  return kDyes[number * 3 % 7];
}

/// Bolts, spools and hat boxes, against a wall at z = 0.
Shape Shelves(int seed) {
  Shape shelves = Box({0, 1.4f, -0.02f}, {1.1f, 2.8f, 0.04f}).Paint(0xF7A8B8);
  shelves.Add(Box({0.55f, 1.4f, -0.18f}, {0.06f, 2.8f, 0.36f}).Mirror().Paint(kCream))
      .Add(Box({0, 0.7f, -0.18f}, {1.1f, 0.05f, 0.36f}).Repeat(3, {0, 0.72f, 0}).Paint(kCream))
      .Add(RoundedBox({0, 2.82f, -0.2f}, {1.28f, 0.1f, 0.44f}, 0.03f, 1).Paint(kCream))
      .Add(Box({0, 0.34f, -0.18f}, {1.1f, 0.68f, 0.34f}).Paint(kCream))
      .Add(RoundedBox({0, 0.2f, -0.35f}, {0.96f, 0.25f, 0.04f}, 0.02f, 1).Repeat(2, {0, 0.3f, 0}).Paint(kBlush))
      .Add(Ball({0, 0.2f, -0.39f}, 0.035f, 6).Repeat(2, {0, 0.3f, 0}).Paint(kGold, 1))
      .Add(props::GiftBox(Dye(seed)), {0.2f, 2.87f, -0.2f}, {0, 20, 0});
  // Bolts stand on the lowest and highest boards, spools on the middle one. The tallest bolt is
  // 0.58, so it ends at 1.30 below the middle board and at 2.74 under the top. The upper row of
  // spools sits over the gaps in the lower, so it has one fewer.
  for (int i = 0; i < 5; ++i) {
    const float x = -0.4f + 0.2f * float(i);
    for (const int shelf : {0, 2}) {
      const float floor = 0.72f + 0.72f * float(shelf);
      const float height = 0.5f + 0.04f * float((i * 2 + seed) % 3);
      shelves.Add(Cylinder({x, floor, -0.2f}, {x, floor + height, -0.2f}, 0.09f, 10).Paint(Dye(seed + i + shelf)));
    }
    shelves.Add(props::Spool(Dye(seed + i + 4)), {x, 1.445f, -0.24f}, {}, 2.7f);
    if (i < 4) shelves.Add(props::Spool(Dye(seed + i + 1)), {x + 0.1f, 1.66f, -0.24f}, {}, 2.7f);
  }
  return shelves;
}

Shape Bunting(float height, float z, int seed) {
  const auto cord = [=](float t) {
    // The middle control point is 0.9 down, but the curve goes only half as far, so the cord sags
    // by 0.45.
    return Bezier(Vec3(-2.4f, height, z), {0, height - 0.9f, z}, {2.4f, height, z}, t);
  };
  Shape bunting = Tube(
      cord, [](float) { return 0.01f; }, 16, 4);
  for (int flag = 0; flag < 17; ++flag) {
    const float t = (float(flag) + 0.5f) / 17;
    // The tilt runs from about -19 to 19 degrees, so each flag roughly follows the slope of the
    // cord where it hangs.
    bunting.Add(Fill({{-0.12f, 0}, {0, -0.26f}, {0.12f, 0}}).Paint(Dye(flag + seed)).Glow(0.4f), cord(t),
                {0, 0, (t - 0.5f) * 40});
  }
  return bunting;
}

}  // namespace

Shape Fittings() {
  Shape wall = props::Window({1.25f, 2.2f}).Move({0, 0.95f, 0});
  wall.Add(props::Curtain(3.3f).Move({-0.85f, 0, -0.08f}).Mirror())
      .Add(props::Swag(1.8f, 0.45f), {0, 3.4f, -0.14f})
      .Add(Shelves(0), {-1.5f, 0, 0})
      .Add(Shelves(2), {1.5f, 0, 0})
      .Add(props::FlowerUrn().Move({1.15f, 0, -0.9f}).Mirror())
      .Add(Bunting(4.2f, -0.5f, 0))
      .Add(Bunting(4.15f, -2, 3));
  // The wall and its fittings were built against z = 0 and move back together. The rug comes after
  // the move, so it stays near the room's origin, its discs 4 mm apart in height.
  return wall.Move({0, 0, kBackWall})
      .Add(Disc({0, 0.004f, 0.2f}, 1.5f, 36).Paint(kGold))
      .Add(Disc({0, 0.008f, 0.2f}, 1.43f, 36).Paint(0xB08CF0))
      .Add(Disc({0, 0.012f, 0.2f}, 1, 36).Paint(0xC9AEFA));
}

Shape WorkTable() {
  constexpr float kCell = 0.1f;
  Shape top = RoundedBox({0, -0.004f, 0}, {1.3f, 0.008f, 1.3f}, 0.003f, 1).Paint(0x35B5A2);
  // Thirteen lines, 0.1 apart, run from -0.6 to 0.6. The same set turned by 90 degrees completes
  // the grid.
  const Shape rules = Ground({-0.6f, 0.001f, 0}, {0.004f, 1.2f}).Repeat(13, {kCell, 0, 0}).Paint(0x7FDCC8);
  top.Add(rules)
      .Add(rules, {}, {0, 90, 0})
      .Add(props::Pincushion(), {-0.5f, 0, 0.68f})
      .Add(props::Scissors(), {0.33f, 0, -0.56f}, {0, -35, 0});
  for (int i = 0; i < 3; ++i) top.Add(props::Spool(Dye(i)), {0.42f + 0.085f * float(i), -0.006f, 0.72f});
  for (int i = 0; i < 4; ++i) {
    const Shape button = Torus(0.017f, 0.005f, 10, 4).Add(Disc({}, 0.017f, 10)).Paint(Dye(i + 1), 0.8f);
    top.Add(button, Vec3(0.36f, 0.005f, -0.24f) + Around(0.27f * float(i), 0.04f));
  }
  // Up to here y = 0 is the top of the cutting mat. The table is added after the move with its own
  // height, so it takes only z from kTableTop.
  return top.Move(kTableTop).Add(props::Table({2, 1.7f}), {0, -0.006f, kTableTop.z});
}

Shape FabricBolt() {
  constexpr float kHalf = 0.17f, kRadius = 0.075f, kPulled = 0.36f;
  // From the pinked edge, along the table, and up over the roll.
  Shape bolt = Surface(12, 24, [=](float u, float v) {
    const float x = Lerp(kHalf, -kHalf, u);
    // With 24 rows, row 6 falls on v = 0.25, the last of the flat part. Testing against 0.26 keeps
    // rounding from putting it on the roll; row 7, at 0.29, is the first there, 20 degrees round.
    if (v > 0.26f) {
      const float angle = (v - 0.25f) / 0.75f * kTau;
      return Vec3(x, kRadius * (1 - std::cos(angle)) + 0.008f, 0.15f - kRadius * std::sin(angle));
    }
    // Only the first row is pinked. Its 12 columns meet the cosine at its peaks and troughs in
    // turn, so the edge zigzags by 0.012 each way; another column count would change the teeth.
    const float pinking = v == 0 ? 0.012f * std::cos(u * 6 * kTau) : 0;
    return Vec3(x, 0.012f + 0.004f * std::sin(u * 14), 0.15f - kPulled * (1 - v * 4) + pinking);
  });
  // Adding y to z keeps the print moving where the cloth climbs the roll; z alone would smear it
  // there.
  bolt.Each([](Vertex& vertex) { vertex.uv = 1.7f * Vec2(vertex.position.x, vertex.position.z + vertex.position.y); });
  const Vec3 axle(kHalf, kRadius + 0.008f, 0.15f), otherEnd(-axle.x, axle.y, axle.z);
  return bolt.Slot(1)
      .Add(Cylinder(otherEnd, axle, kRadius - 0.004f).Paint(kCream))
      .Add(Ball(axle, 0.026f, 8).Mirror().Paint(kGold, 1));
}

Shape DisplayGown() {
  // Each pair is a radius and a height, from the hem at 0.43 through the waist at 0.125 to the
  // bust. The print is laid on from the front, by x and y.
  Shape gown =
      Lathe({{0.43f, 0.14f}, {0.39f, 0.45f}, {0.27f, 0.75f}, {0.125f, 0.92f}, {0.172f, 1.08f}, {0.172f, 1.15f}}, 24);
  gown.Add(Ball({0.19f, 1.18f, 0}, 0.075f).Mirror())
      .Each([](Vertex& vertex) { vertex.uv = 1.3f * Vec2(vertex.position); })
      .Slot(1);
  return gown.Add(Ball({0, 0.14f, 0.42f}, {0.075f, 0.05f, 0.04f}, 6).RepeatAround(20))
      .Add(Torus(0.172f, 0.014f, 18, 5).Move({0, 1.15f, 0}))
      .Add(Torus(0.128f, 0.024f, 18, 6).Move({0, 0.92f, 0}).Paint(kGold, 0.6f))
      .Add(props::Bow(kGold), {0, 0.92f, -0.17f}, {}, 0.11f);
}

}  // namespace vow::workshop
