/*
 * Loot and a lottery stall, assembled from primitives and from smaller props such as Coin, Gem and
 * Cake. Candlestick and CoinStacks serve both as props of their own and as dressing, in SwagSack
 * and LotteryStall. Repeated pieces are placed by index arithmetic, and GoldHeap adds random tilts
 * from a fixed seed, so its scatter repeats from build to build.
 */
#include "content/props/Riches.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "engine/base/Random.h"

namespace vow::props {

using namespace palette;

namespace {

constexpr Color kOldGold = 0xF0A030;

Shape Awning(float width, int stripes) {
  Shape awning;
  const float stripe = width / float(stripes);
  for (int i = 0; i < stripes; ++i) {
    // Centre of stripe i, with the whole row centred on x = 0: for width 2.6 and 9 stripes they
    // run from -1.156 to 1.156.
    const float x = (float(i) + 0.5f) * stripe - width / 2;
    awning.Add(Box({x, 0, 0}, {stripe, 0.55f, 0.03f})
                   .Add(Cylinder({x, -0.275f, -0.014f}, {x, -0.275f, 0.014f}, stripe / 2))
                   .Paint(i % 2 ? kWhite : kRose));
  }
  return awning;
}

}  // namespace

Shape Candlestick() {
  return Lathe({{0.06f, 0}, {0.02f, 0.03f}, {0.028f, 0.09f}, {0.014f, 0.16f}, {0.04f, 0.21f}, {0, 0.21f}}, 10, 2)
      .Paint(kGold, 1)
      .Add(Cylinder({0, 0.2f, 0}, {0, 0.31f, 0}, 0.016f, 8).Paint(kCream));
}

Shape SwagSack() {
  // The canvas is 6 mm deeper than the frame, so it stands 3 mm proud on either side instead of
  // sharing a plane with it.
  const Shape painting = Box({}, {0.26f, 0.3f, 0.03f})
                             .Paint(kGold, 1)
                             .Add(Box({}, {0.2f, 0.24f, 0.036f}).Paint(kSky))
                             .Add(Ball({0, 0.03f, 0}, {0.055f, 0.055f, 0.022f}).Paint(kPeach));
  return Lathe({{0, 0}, {0.22f, 0.05f}, {0.29f, 0.24f}, {0.21f, 0.44f}, {0.14f, 0.51f}, {0.2f, 0.59f}}, 14)
      .Paint(0xC9A06A)
      .TwoSided()
      .Add(Torus(0.145f, 0.018f, 14, 5).Paint(kDarkWood), {0, 0.51f, 0})
      .Add(painting, {0.03f, 0.68f, 0.04f}, {0, 0, -16})
      .Add(Candlestick(), {0.06f, 0.5f, -0.07f}, {0, 0, -38}, 1.1f)
      .Add(Gem(kRose), {-0.04f, 0.61f, -0.1f}, {-30, 0, 0}, 0.07f)
      .Add(Coin(), {0.06f, 0.25f, -0.275f}, {0, -12, 0}, 0.55f);
}

Shape CoinStacks() {
  Shape stacks;
  // Here y is the number of coins, not a height; x and z place the stack.
  for (const Vec3& stack : {Vec3(0, 8, 0.04f), Vec3(-0.07f, 5, -0.03f), Vec3(0.06f, 3, -0.04f)}) {
    for (int i = 0; i < int(stack.y); ++i) {
      // Each coin, 0.015 thick, sits 0.016 above the last and slips 4 mm off centre in a turning
      // direction, which makes the stack uneven.
      const Vec3 foot = Vec3(stack.x, 0, stack.z) + Around(0.4f * float(i), 0.004f, 0.016f * float(i));
      stacks.Add(Cylinder(foot, foot + 0.015f * kUp, 0.044f).Paint(i % 2 ? kOldGold : kGold, 1).Glow(0.3f));
    }
  }
  return stacks.Add(BlobShadow({0.15f, 0.13f}));
}

Shape GoldHeap() {
  // Falls from about 0.56 at the centre to under 0.005 at radius 0.8. The surface and the coins
  // share it, so the coins follow the slope.
  const auto height = [](float radius) { return 0.6f * (1 - SmoothStep(-0.15f, 0.85f, radius)); };
  Shape heap = Surface(14, 6, [&](float u, float v) { return Around(u, 0.8f * (1 - v), height(0.8f * (1 - v))); });
  heap.Paint(kOldGold, 1);
  Random random(42);
  for (int i = 0; i < 76; ++i) {
    // The root spaces the coins evenly by area instead of crowding them at the centre.
    const float radius = 0.8f * std::sqrt(float(i) / 76);
    const Vec3 place = Around(0.382f * float(i), radius, height(radius) + 0.03f);
    const Vec3 tilt(random.Range(-45.f, 25.f), 0, random.Range(-30.f, 30.f));
    // Picks 5, 18, 31, 44, 57 and 70: six gems, by turns odd and even, so their two colours
    // alternate.
    if (i % 13 == 5) {
      heap.Add(Gem(i % 2 ? kRose : kSky), place + 0.04f * kUp, tilt, 0.09f);
    } else {
      heap.Add(Cylinder({}, {0, 0.022f, 0}, 0.085f, 12).Paint(kGold, 1).Glow(0.3f), place, tilt);
    }
  }
  return heap;
}

Shape LotteryStall() {
  constexpr float kWidth = 2.3f;
  // 15 bulbs at steps of 0.15 run from -1.05 to 1.05, symmetrical on the board.
  const Shape bulbs = Ball({-1.05f, 0, -0.01f}, 0.03f, 10).Paint(0xFFF2A8).Glow(1).Repeat(15, {0.15f, 0, 0});
  return RoundedBox({0, 2.2f, 0.08f}, {kWidth, 0.86f, 0.12f}, 0.05f)
      .Paint(0x7445B8)
      .Add(bulbs, {0, 1.83f, 0})
      .Add(bulbs, {0, 2.57f, 0})
      .Add(Box({0, 1.35f, 0.9f}, {kWidth, 2.7f, 0.05f}).Gradient({0, 0.8f, 0}, 0x7DEBDC, {0, 2, 0}, 0x2FA8C4))
      .Add(Box({0, 0.38f, 0.42f}, {kWidth, 0.76f, 0.8f}).Paint(kRose))
      .Add(RoundedBox({0, 0.79f, 0.4f}, {kWidth + 0.1f, 0.07f, 0.92f}, 0.03f).Paint(kCream))
      .Add(Star().Scale(0.13f).Move({0.9f, 0.42f, 0}).Mirror())
      .Add(Cylinder({kWidth / 2, 0, 0.06f}, {kWidth / 2, 2.95f, 0.06f}, 0.05f).Paint(kGold, 1).Mirror())
      .Add(Awning(kWidth + 0.3f, 9), {0, 3.02f, -0.05f}, {30, 0, 0})
      .Add(CoinStacks(), {0.88f, 0.83f, 0.2f}, {}, 1.4f)
      .Add(Cake(), {-0.88f, 0.83f, 0.3f}, {}, 0.6f);
}

Shape Briefcase() {
  const Shape shell = RoundedBox({0, 0.035f, 0}, {0.38f, 0.07f, 0.27f}, 0.02f).Paint(kDarkWood, 0.5f);
  Shape lid = shell;
  lid.Add(Ground({0, 0.072f, 0}, {0.33f, 0.22f}).Paint(0xDE3563)).Add(Coin(), {0, 0.08f, 0}, {90, 0, 0}, 0.36f);
  const Shape bar = RoundedBox({}, {0.07f, 0.04f, 0.2f}, 0.01f, 1).Paint(kGold, 1).Glow(0.25f);
  Shape briefcase = shell;
  briefcase.Add(lid, {0, 0.19f, 0.2f}, {-75, 0, 0})
      .Add(Tube({{-0.06f, 0.04f, -0.13f}, {-0.05f, 0.04f, -0.175f}, {0.05f, 0.04f, -0.175f}, {0.06f, 0.04f, -0.13f}},
                0.011f, 8, 6)
               .Paint(kGold, 1));
  for (int row = 0; row < 3; ++row) {
    const int bars = 4 - row;
    // Repeat works on a copy, leaving bar single for the next row. Starting at -0.041 * (bars - 1)
    // centres the row: four bars run from -0.123 to 0.123.
    briefcase.Add(Shape(bar).Repeat(bars, {0.082f, 0, 0}), {-0.041f * float(bars - 1), 0.08f + 0.04f * float(row), 0});
  }
  return briefcase;
}

}  // namespace vow::props
