/*
 * Models the hall's chairs in six styles, with trims that add up by level, and decides where the
 * seats are. A chair is shaped at the origin with its front to -z, at an adult's size; AtSeats
 * then copies it to the right-hand seats, shrinks it and mirrors the result to the left. Seats is
 * the one source of positions, for the chairs here as well as for the people who sit on them.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/hall/HallParts.h"
#include "engine/base/Random.h"

namespace vow::hall {

using namespace palette;
using namespace props;

namespace {

constexpr float kBack = 0.2f;  // z of every style's backrest.

Shape Cushion(Color color) {
  return RoundedBox({0, kSeatHeight - 0.05f, -0.04f}, {0.52f, 0.1f, 0.48f}, 0.04f, 1).Paint(color);
}

Shape Legs(Color color, float radius) {
  // One leg, thinner at the foot, is repeated 0.38 further back, and the pair is mirrored to make
  // four.
  return Cone({0.22f, 0, -0.22f}, {0.2f, 0.34f, -0.2f}, radius * 0.7f, radius, 6)
      .Repeat(2, {0, 0, 0.38f})
      .Mirror()
      .Paint(color, 0.6f);
}

/// The front and the back of a flat ornament, as a backrest.
Shape Backrest(Shape face, float radius) {
  // The ornament faces -z, and its half-turned copy covers the back. Both steps come before Move,
  // while the ornament is still centred on the axis it turns about. Raising it by 0.95 of its
  // radius sinks its lowest edge slightly into the seat.
  return face.Scale(radius).RepeatAround(2).Move({0, kSeatHeight + radius * 0.95f, kBack});
}

Shape Classic() { return Chair(); }

Shape Garden() {
  const Shape cap =
      Lathe({{0.1f, 0.27f}, {0.3f, 0.29f}, {0.24f, 0.38f}, {0, kSeatHeight}}, 10, 2).Paint(0xF2544B, 0.5f);
  return Lathe({{0.16f, 0}, {0.13f, 0.12f}, {0.1f, 0.3f}}, 8, 1)
      .Paint(kCream)
      .Add(cap)
      .Add(Ball({0, 0.345f, 0.255f}, {0.05f, 0.035f, 0.03f}, 5).RepeatAround(5))
      .Add(Cylinder({0, 0.35f, kBack}, {0, 0.7f, kBack + 0.02f}, 0.025f, 5).Paint(kLeaf))
      .Add(Daisy(0xFFF8C8).Turn({-90, 0, 0}).Scale(0.36f).RepeatAround(2).Move({0, 0.84f, kBack + 0.02f}));
}

Shape Seaside() {
  return Legs(kWood, 0.04f).Add(Cushion(0x3FC8E0)).Add(Backrest(Scallop(), 0.44f).Move({0, -0.12f, 0}));
}

Shape Candy() {
  const auto pleats = [](float u, float v) {
    // The 20 steps round the skirt meet 10 waves, so the vertices fall alternately on a crest and
    // in a trough; the top radius switches between 0.272 and 0.248. Change the two numbers
    // together or the pleats blur.
    return Around(u, Lerp(0.18f, 0.26f, v) + 0.012f * std::cos(u * kTau * 10), 0.3f * v);
  };
  // Each recolours whatever the shape holds so far, so it has to come before the cushion, stick
  // and lollipop are added.
  return Surface(20, 1, pleats)
      .Each([](Vertex& vertex) {
        vertex.color = std::cos(vertex.uv.x * kTau * 10) > 0 ? Color(0x8CE6DC) : Color(0x3FB8C0);
      })
      .Add(Ball({0, 0.33f, 0}, {0.3f, 0.085f, 0.3f}, 10).Paint(0xFFF0F4, 0.5f))
      .Add(Cylinder({0, 0.35f, kBack}, {0, 0.6f, kBack}, 0.022f, 5))
      .Add(Backrest(Lollipop(kRose), 0.32f).Move({0, 0.1f, 0}));
}

Shape Starlight() {
  const Shape puff = Ball({0.17f, 0.17f, -0.06f}, {0.19f, 0.18f, 0.22f}, 8).Mirror().Paint(0xE6E0FF).Glow(0.3f);
  return Cushion(0x5560D0).Add(puff).Add(Star(0xFFE27A).Scale({0.44f, 0.44f, 0.2f}), {0, 0.74f, kBack + 0.02f});
}

Shape Royal() {
  const Shape arm = Capsule({0.28f, 0.52f, -0.2f}, {0.28f, 0.54f, kBack}, 0.045f, 0.035f, 6)
                        .Add(Box({0.27f, 0.42f, -0.17f}, {0.04f, 0.2f, 0.04f}));
  // The gold paint covers the back and the arms added before it; the red parts follow so that they
  // keep their colour. The red panel is deeper than the gold one, 0.1 against 0.06, and so is not
  // buried in it.
  return Extrude(ArchOutline(0.6f, 0.78f, 8), 0.06f)
      .Move({0, 0.34f, kBack})
      .Add(Shape(arm).Mirror())
      .Paint(kGold, 1)
      .Add(Legs(kGold, 0.05f))
      .Add(Cushion(0xC2204A))
      .Add(Extrude(ArchOutline(0.46f, 0.62f, 8), 0.1f).Paint(0xC2204A), {0, 0.43f, kBack})
      .Add(Crown().TwoSided(), {0, 1.19f, kBack}, {}, 0.15f);
}

/// `shape`, at the guests' scale, at every seat or only at those on the aisle. Its -x is towards the aisle.
Shape AtSeats(const Shape& shape, bool aisleOnly = false) {
  Shape right;
  for (const Seat& seat : Seats()) {
    // Taking the right-hand seats and mirroring relies on Seats being symmetric, with opposite
    // yaws. It also keeps an offset towards -x on the aisle side in both halves.
    if (seat.position.x > 0 && (seat.onAisle || !aisleOnly))
      right.Add(shape, seat.position, {0, seat.yaw, 0}, kGuestScale);
  }
  return right.Mirror();
}

Shape Petals() {
  // The fixed seed scatters the petals the same way on each build.
  Random random(5);
  Shape petals;
  for (int i = 0; i < 70; ++i) {
    const Shape petal = Disc({}, 0.035f, 6).Scale({1, 1, 0.65f}).Paint(i % 3 == 0 ? 0xFFD6E2 : 0xFF8FB3).Glow(0.6f);
    petals.Add(petal, {random.Range(-1.1f, 1.1f), 0.01f, random.Range(-0.6f, 5.5f)}, {0, random.Range(0.f, 360.f), 0});
  }
  return petals;
}

}  // namespace

std::vector<Seat> Seats() {
  std::vector<Seat> seats;
  // Each pair is a row's inner x and its z. The order matters to callers that pick seats by index:
  // 0 and 1 are the front row's aisle chairs, left then right, 2 and 3 its outer chairs, and the
  // next row starts at 4. AddGuests skips 2 and 3 and needs all twelve.
  for (const Vec2& row : {Vec2(1.33f, 1.75f), Vec2(1.2f, 3.4f), Vec2(1.42f, 5.05f)}) {
    for (const float out : {0.f, 0.6f}) {
      for (const float side : {-1.f, 1.f}) seats.push_back({{side * (row.x + out), 0, row.y}, side * 20, out == 0});
    }
  }
  return seats;
}

Shape ChairOf(Style style) {
  // Indexed by the enum's value without a range check, so the order must match Style.
  constexpr std::array kStyles{Classic, Garden, Seaside, Candy, Starlight, Royal};
  return kStyles[size_t(style)]();
}

Shape Chairs(Style style) { return AtSeats(ChairOf(style).Add(BlobShadow({0.55f, 0.55f}).Move({0, 0.008f, -0.05f}))); }

Shape ChairTrim(int level) {
  // Levels accumulate: level 0 has the petals alone, and level 2 has petals, rugs, bows and the
  // aisle's flower stands.
  Shape trim = Petals();
  if (level >= 1) {
    const Shape rug =
        Disc({0, 0.008f, -0.1f}, 0.44f, 12).Paint(kGold).Add(Disc({0, 0.012f, -0.1f}, 0.4f, 12).Paint(kCream));
    trim.Add(AtSeats(Shape(rug).Add(Bow(kRose), {0, 0.62f, kBack + 0.1f}, {}, 0.26f)));
  }
  if (level >= 2) {
    const Shape stand = Lathe({{0.12f, 0}, {0.03f, 0.1f}, {0.03f, 0.45f}, {0.1f, 0.6f}}, 6, 1).Paint(kGold, 1);
    trim.Add(AtSeats(Shape(stand).Add(Posy(0.17f, 4), {0, 0.64f, 0}).Move({-0.3f, 0, -0.6f}), true));
  }
  if (level >= 3) {
    const Vec3 knot(0.36f, 2, 0.35f);
    trim.Add(AtSeats(Tube({{0.2f, 0.4f, kBack}, knot}, 0.007f, 1, 3).Add(Heart(kGold), knot + 0.22f * kUp, {}, 0.27f),
                     true));
  }
  return trim;
}

}  // namespace vow::hall
