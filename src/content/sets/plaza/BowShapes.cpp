/*
 * Builds the bow, its string, the arrow and the square as plain shapes, with no scene objects or
 * state. Limbs and string share kBowTip and kBowBend, so the string's ends meet the limbs at any
 * draw.
 */
#include "content/sets/plaza/BowShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"
#include "content/props/Furniture.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"
#include "content/sets/Room.h"

namespace vow {

using namespace palette;

Shape BowLimbs() {
  const auto arc = [](float t) {
    const float y = kBowTip * (2 * t - 1);
    // A parabola: the grip stays at z = 0 and the tips reach the full bend. Halfway up, at y =
    // 0.21, z is a quarter of 0.12, or 0.03.
    return Vec3{0, y, kBowBend * (y * y) / (kBowTip * kBowTip)};
  };
  Shape bow = Tube(
                  arc, [](float t) { return 0.018f - 0.008f * std::abs(2 * t - 1); }, 24, 8)
                  .Paint(kGold, 0.9f);
  bow.Add(Cylinder({0, -0.07f, 0}, {0, 0.07f, 0}, 0.028f, 10).Paint(kRose, 0.4f));
  for (const float tip : {-1.f, 1.f}) bow.Add(props::Heart().Scale(0.04f).Move({0, tip * kBowTip, kBowBend}));
  return bow;
}

Shape BowString(float draw) {
  // Only the middle point moves. A draw of 0.28 puts it at z = 0.12 - 0.28 = -0.16, behind the
  // grip.
  return Tube({{0, kBowTip, kBowBend}, {0, 0, kBowBend - draw}, {0, -kBowTip, kBowBend}}, 0.003f, 2, 4)
      .Paint(kWhite)
      .Glow(0.6f);
}

Shape LoveArrowShape() {
  Shape shaft = Cylinder({-0.4f, 0, 0}, {0.36f, 0, 0}, 0.009f, 6).Paint(kCream);
  shaft.Add(props::Heart(0xFF3D74).Scale(0.045f).Turn({0, 0, -90}).Move({0.4f, 0, 0}).Glow(0.4f));
  for (const float side : {-1.f, 1.f}) {
    shaft.Add(Box({-0.34f, side * 0.025f, 0}, {0.1f, 0.04f, 0.004f}).Paint(kPink));
    shaft.Add(Box({-0.34f, 0, side * 0.025f}, {0.1f, 0.004f, 0.04f}).Paint(kPink));
  }
  return shaft;
}

Shape Square() {
  // The paving is centred at z = 13 and 26 deep, so the origin lies on its near edge. It is raised
  // 1 cm to keep clear of the ground.
  Shape square = Tiles({26, 26}, {1, 1}, 0xF6DDEB, 0xE6C6E6).Move({0, 0.01f, 13});
  square.Add(Cylinder({0, 0, 13}, {0, 0.5f, 13}, 1.6f, 28).Paint(kCream))
      .Add(Cylinder({0, 0.45f, 13}, {0, 0.52f, 13}, 1.45f, 28).Paint(0x4FD8F0, 1).Glow(0.3f))
      .Add(Cylinder({0, 0.5f, 13}, {0, 1.5f, 13}, 0.16f, 12).Paint(kCream))
      .Add(props::Heart(0xFF5A8A).Scale(0.3f).Move({0, 1.8f, 13}).Glow(0.3f));
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {6.f, 12.f, 18.f}) {
      square.Add(props::Tree(side < 0 ? kBlush : kLeaf), {side * 9.5f, 0, z}, {}, 1.3f);
      square.Add(props::LampPost(), {side * 7.5f, 0, z + 3});
    }
    square.Add(props::Bench(), {side * 5, 0, 21}, {0, 180, 0});
    square.Add(props::FlowerUrn(), {side * 3, 0, 4});
  }
  return square;
}

}  // namespace vow
