/*
 * Models the love meter's parts out of simple solids. Housing joins what stands still into one
 * shape, while Deck, Seat and Lever are separate so that they can move. Tower and Console build
 * pieces in coordinates of their own and move them into place late, so the point at which a piece
 * is added decides where it is measured from. The shared constants and LampPlace keep the shapes
 * in line with the gauge, lamps and lever that are set on them.
 */
#include "content/sets/lab/LoveMeterShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Science.h"

namespace vow::meter {
namespace {

using namespace palette;

constexpr float kDeckRadius = 1;
constexpr Color kEnamel = 0xFF8FB4;
constexpr Color kPlum = 0x5E35B8;

Shape Bulb(Vec3 place, float radius) { return Ball(place, radius, 6).Paint(0xFFF6C0).Glow(1); }

Shape Tank() {
  const float top = kTankTop.y;
  Shape tank = SharpLathe({{0.33f, 0}, {0.33f, 0.4f}, {0.26f, 0.5f}}, 16).Paint(kPlum, 0.5f);
  tank.Add(SharpLathe({{0.26f, top - 0.2f}, {0.3f, top - 0.17f}, {0.3f, top - 0.08f}, {0.16f, top}, {0, top}}, 16)
               .Paint(kPlum, 0.5f))
      .Add(Torus(0.26f, 0.035f, 16, 6).Move({0, 0.5f, 0}).Repeat(2, {0, top - 0.7f, 0}).Paint(kGold, 1))
      .Add(Cylinder({0, 0.5f, 0}, {0, top - 0.2f, 0}, 0.24f, 16)
               .Gradient({0, 0.5f, 0}, 0xFF3D8A, {0, top, 0}, 0xFFD0E4)
               .Gloss(1)
               .Glow(0.6f));
  for (int i = 0; i < 7; ++i) {
    const auto step = float(i);
    const Vec3 place = Around(0.5f + 0.09f * std::sin(step * 2.4f), 0.23f, 0.65f + 0.14f * step);
    tank.Add(Ball(place, 0.028f + 0.012f * float(i % 3), 6).Glow(0.8f));
  }
  return tank.Add(props::SparkCoil(), {0, top, 0}).Move({kTankTop.x, 0, kTankTop.z});
}

Shape Tower() {
  const float front = kGaugeCentre.z + 0.1f;
  const Outline arch = ArchOutline(1.5f, 3.2f);
  Shape tower = Extrude(arch, 0.6f, 0.08f).Gradient({}, 0xF2609A, {0, 3, 0}, 0xFFB9CE).Gloss(0.5f);
  tower.Add(RoundedBox({0, 1.1f, -0.3f}, {1.15f, 1.35f, 0.06f}, 0.03f, 1).Paint(kCream))
      .Add(RoundedBox({0, 0.6f, -0.34f}, {0.8f, 0.05f, 0.03f}, 0.012f, 1).Repeat(4, {0, 0.11f, 0}).Paint(kLilac));
  for (const float side : {-1.f, 0.f, 1.f})
    tower.Add(props::Dial(50 * side - 15), {0.35f * side, 1.5f, -0.34f}, {}, 0.14f);
  // Up to here the pieces are placed from the arch's own middle, with its front face at z -0.3.
  // The move brings that face to `front`, 1.3, and what is added afterwards is placed from the
  // platform's middle.
  tower.Move({0, 0, front + 0.3f});

  const Outline heart = HeartOutline(kGaugeRadius * 1.2f, 40);
  // The frame is 0.18 deep about z 1.3, so its face is at 1.21, just behind the gauge at 1.2.
  tower.Add(Extrude(heart, 0.18f, 0.05f).Paint(kGold, 1), kGaugeCentre + Vec3(0, 0, 0.1f));
  for (const Vec2& corner : HeartOutline(kGaugeRadius * 1.09f, 26))
    tower.Add(Bulb(kGaugeCentre + Vec3(corner, 0), 0.03f));
  for (const float along : {0.2f, 0.4f, 0.6f, 0.8f}) {
    const Vec2 place = kGaugeRadius * 1.09f * Lerp(Vec2(0.84f, -0.09f), Vec2(0, -0.88f), along);
    tower.Add(Bulb(kGaugeCentre + Vec3(place, 0), 0.03f).Mirror());
  }
  for (int lamp = 0; lamp < 3; ++lamp) {
    const Vec3 socket = LampPlace(lamp) + Vec3(0, 0, 0.08f);
    tower.Add(Extrude(HeartOutline(0.24f), 0.08f, 0.02f).Paint(kGold, 1), socket)
        .Add(Cylinder(socket + Vec3(0, 0, 0.05f), {socket.x * 0.7f, 2.9f, front + 0.1f}, 0.03f, 6).Paint(kGold, 1));
  }
  return tower.Add(Tank().Mirror());
}

/// Around the lever's pivot.
Shape Console() {
  Shape desk = RoundedBox({0, -0.07f, -0.1f}, {1.5f, 0.14f, 0.72f}, 0.06f).Paint(kEnamel, 0.5f);
  desk.Add(RoundedBox({0, 0, -0.1f}, {1.36f, 0.02f, 0.58f}, 0.01f, 1).Paint(kCream))
      .Add(Cylinder({-0.11f, 0, 0}, {0.11f, 0, 0}, 0.15f, 18).Paint(kGold, 1))
      .Add(Cylinder({-0.035f, 0, 0}, {0.035f, 0, 0}, 0.154f, 18).Paint(kPlum))
      .Add(props::Dial(), {-0.4f, 0.025f, 0.01f}, {90, 0, 0}, 0.14f);
  float x = 0.26f;
  for (const Color color : {kNewLeaf, kSky, kGold}) {
    desk.Add(Ball({x, 0.01f, 0.08f}, {0.052f, 0.04f, 0.052f}, 10).Repeat(2, {0, 0, -0.15f}).Paint(color, 1).Glow(0.3f));
    x += 0.135f;
  }
  const Shape stand =
      RoundedBox({0, -kLeverPivot.y / 2 - 0.08f, -0.1f}, {1.3f, kLeverPivot.y - 0.12f, 0.55f}, 0.05f, 1);
  // The order matters: the desk tilts about the lever's pivot, the stand joins after that and so
  // stays upright, and then both move to the pivot together.
  return desk.Turn({-12, 0, 0}).Add(Shape(stand).Paint(kPlum)).Move(kLeverPivot);
}

}  // namespace

// Takes 0 to 2, in order of x, with the middle lamp 0.06 higher; 0 gives (-0.56, 3.56, 1.25). The
// sockets and the lamps both use it.
Vec3 LampPlace(int index) { return kGaugeCentre + Vec3(0.56f * float(index - 1), index == 1 ? 1.02f : 0.96f, 0.05f); }

Shape Housing() {
  const float radius = kDeckRadius + 0.08f;
  // At the deck's radius of 1 the slope is about 0.088 high, above the deck's lower edge at 0.08,
  // so no gap shows between them.
  return SharpLathe({{radius, 0}, {radius, 0.07f}, {kDeckRadius - 0.05f, 0.1f}}, 32)
      .Paint(kPlum, 0.5f)
      .Add(Tower())
      .Add(Console());
}

Shape Deck() {
  constexpr int kWedges = 12;
  Shape deck = SharpLathe({{kDeckRadius, 0.08f}, {kDeckRadius, kDeckHeight}}, 36).Paint(kRose, 0.5f);
  // The count has to be even, or two wedges of one colour meet where the circle closes. The 0.99
  // stops each wedge at radius 0.01 instead of squeezing its end to a point.
  for (int wedge = 0; wedge < kWedges; ++wedge) {
    deck.Add(Surface(3, 1, [wedge](float u, float v) {
               return Around((float(wedge) + u) / kWedges, kDeckRadius * (1 - 0.99f * v), kDeckHeight);
             }).Paint(wedge % 2 == 0 ? kCream : kEnamel));
  }
  return deck.Add(Torus(kDeckRadius, 0.025f, 36, 5).Move({0, kDeckHeight, 0}).Paint(kGold, 1))
      .Add(Bulb({0, 0.135f, kDeckRadius}, 0.032f).RepeatAround(20));
}

Shape Seat(Color cushion) {
  const Outline back = HeartOutline(0.42f, 28);
  const Vec3 backPlace{0, 0.8f, 0.3f};
  const Vec3 sensor{0, 1.78f, 0.02f};
  // The gold goes on what has been joined by then, the stem, rim and tube, so the cushioned parts
  // have to be added after it. The cushion is 0.12 thick and centred 0.06 below kSeatHeight, which
  // puts its top exactly there.
  return SharpLathe({{0.2f, 0}, {0.06f, 0.07f}, {0.06f, 0.3f}}, 12)
      .Add(Rim(back, 0.03f, 5), backPlace)
      .Add(Tube({{0, 0.26f, 0}, {0, 0.28f, 0.32f}, {0, 0.8f, 0.4f}, {0, 1.5f, 0.45f}, {0, 1.85f, 0.25f}, sensor},
                0.022f, 24, 6))
      .Paint(kGold, 1)
      .Add(RoundedBox({0, kSeatHeight - 0.06f, 0.04f}, {0.56f, 0.12f, 0.44f}, 0.055f).Paint(cushion, 0.4f))
      .Add(Extrude(back, 0.13f, 0.05f).Paint(cushion, 0.4f), backPlace)
      .Add(Cone(sensor - kUp * 0.09f, sensor + kUp * 0.02f, 0.13f, 0.03f).Paint(cushion, 0.8f))
      .Add(Bulb(sensor - kUp * 0.09f, 0.05f));
}

Shape Lever() { return Cylinder({}, {0, kLeverLength, 0}, 0.026f, 10).Paint(0xE4E6F5, 1); }

}  // namespace vow::meter
