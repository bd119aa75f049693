/*
 * Models what floats on the lake or grows beside it, together with a hot-air balloon, a question
 * mark and a box of coins. Swimmers and the boat sit with the water at y = 0 and get a pale ring
 * there. Plants are made from one stem, petal or leaf that is tilted and then repeated round the
 * middle.
 */
#include "content/props/Lakeside.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"

namespace vow::props {

using namespace palette;

namespace {

Shape Wake(Vec2 radii) { return Torus(1, 0.05f, 16, 4).Scale({radii.x, 0.6f, radii.y}).Paint(0xE2FAFF).Glow(0.8f); }

Shape Ribbons(Vec3 centre, Vec2 size) {
  return Box(centre, {0.14f, size.y, size.x}).Add(Box(centre, {size.x, size.y, 0.14f})).Paint(kGold, 0.6f);
}

}  // namespace

Shape Swan() {
  return Ball({0, 0.1f, 0}, {0.3f, 0.24f, 0.48f})
      .Add(Cone({0, 0.16f, -0.3f}, {0, 0.42f, -0.66f}, 0.17f, 0.01f, 8))
      .Add(Ball({}, {0.1f, 0.19f, 0.38f}, 10).Turn({22, 0, -14}).Move({0.24f, 0.28f, -0.1f}).Mirror())
      .Add(TaperedTube(
          {{0, 0.15f, 0.3f, 0.14f}, {0, 0.42f, 0.42f, 0.08f}, {0, 0.68f, 0.3f, 0.065f}, {0, 0.88f, 0.38f, 0.07f}}, 10))
      .Add(Ball({0, 0.88f, 0.42f}, {0.11f, 0.11f, 0.13f}))
      .Glow(0.35f)
      .Add(Cone({0, 0.86f, 0.51f}, {0, 0.8f, 0.7f}, 0.055f, 0.012f, 6).Paint(0xFF8A3C))
      .Add(Ball({0.09f, 0.91f, 0.48f}, 0.024f, 6).Mirror().Paint(kIron))
      .Add(Wake({0.46f, 0.68f}));
}

Shape Duckling() {
  return Ball({0, 0.06f, 0}, {0.15f, 0.13f, 0.2f})
      .Add(Cone({0, 0.09f, -0.12f}, {0, 0.2f, -0.27f}, 0.08f, 0.01f, 6))
      .Add(Ball({0, 0.25f, 0.11f}, 0.115f))
      .Paint(0xFFE04A)
      .Glow(0.3f)
      .Add(Ball({0, 0.23f, 0.23f}, {0.055f, 0.022f, 0.06f}, 6).Paint(0xFF8A3C))
      .Add(Ball({0.07f, 0.29f, 0.19f}, 0.018f, 6).Mirror().Paint(kIron))
      .Add(Wake({0.24f, 0.3f}));
}

Shape Sailboat() {
  const Shape sails = Fill({{0.08f, 0.7f}, {1.4f, 0.7f}, {0.08f, 3.2f}})
                          .Add(Fill({{-0.08f, 0.65f}, {-1.2f, 0.65f}, {-0.08f, 2.7f}}).Paint(kBlush))
                          .TwoSided()
                          .Add(Heart(), {0.55f, 1.3f, 0}, {}, 0.28f)
                          .Glow(0.6f);
  // The hull is turned as a round tub of radius 1 and then stretched to 0.65 by 1.5. The mast and
  // sails come after the scaling, so that they aren't stretched with it.
  return Lathe({{0.3f, -0.2f}, {0.8f, 0.05f}, {1, 0.42f}}, 14)
      .Paint(kRose, 0.5f)
      .Add(Disc({0, 0.36f, 0}, 0.97f, 14).Paint(kPeach))
      .Add(Torus(1, 0.06f, 14, 5).Move({0, 0.42f, 0}))
      .Scale({0.65f, 1, 1.5f})
      .Add(Cylinder({0, 0.3f, 0}, {0, 3.3f, 0}, 0.045f, 6).Paint(kWood))
      .Add(sails, {}, {0, 70, 0})
      .Add(Wake({0.8f, 1.6f}));
}

Shape WaterLilies() {
  // The point at t = 0 is pulled in to the centre, which cuts a wedge out of the circle between
  // its two neighbours. The comparison with 0 is exact, so this relies on the trace starting
  // there.
  const Outline notched =
      Trace([](float t) { return t == 0 ? Vec2(0) : Vec2(std::sin(t * kTau), std::cos(t * kTau)); }, 16);
  const Shape pad = Fill(notched).Turn({90, 0, 0}).Paint(0x5CC86E).Glow(0.3f);
  const Shape petal = Ball({0, 0.1f, 0}, {0.05f, 0.12f, 0.03f}, 6).Gradient({}, kWhite, {0, 0.2f, 0}, kPink);
  return Shape()
      .Add(pad, {}, {}, 0.4f)
      .Add(pad, {0.7f, 0, 0.25f}, {0, 130, 0}, 0.28f)
      .Add(pad, {0.15f, 0, -0.7f}, {0, 250, 0}, 0.24f)
      .Add(Shape(petal).Turn({48, 0, 0}).RepeatAround(6).Glow(0.5f))
      .Add(Ball({0, 0.07f, 0}, 0.055f, 6).Paint(kGold));
}

Shape Reeds() {
  const Shape reed = Cone({}, {0, 1.25f, 0}, 0.02f, 0.006f, 4)
                         .Paint(kLeaf)
                         .Add(Ball({0, 1, 0}, {0.045f, 0.14f, 0.045f}, 6).Paint(kDarkWood));
  return Shape(reed).Turn({9, 0, 0}).RepeatAround(3).Add(
      Leaf(kNewLeaf).Scale({0.25f, 0.95f, 1}).Turn({8, 30, 0}).RepeatAround(6));
}

Shape Tulips(Color color) {
  const Shape cup = SharpLathe({{0, 0.3f}, {0.075f, 0.35f}, {0.06f, 0.47f}, {0, 0.43f}}, 6)
                        .SmoothNormals()
                        .Gradient({0, 0.3f, 0}, color, {0, 0.47f, 0}, Shade(color, 1.35f))
                        .Glow(0.45f);
  const Shape tulip = Cone({}, {0, 0.4f, 0}, 0.02f, 0, 3).Paint(kLeaf).Add(cup);
  Shape clump = Leaf(0x6CCB72).Scale({0.3f, 0.42f, 0.5f}).Turn({42, 0, 0}).Move({0, 0, 0.14f}).RepeatAround(7);
  clump.Add(Ball({}, {0.3f, 0.16f, 0.3f}, 8).Paint(kLeaf));
  for (int i = 0; i < 8; ++i) {
    // The square root spreads the tulips evenly over the area instead of crowding them in the
    // middle. The first stands at the centre, the second at 0.378 of the way out, a radius of
    // about 0.11, and the last at the full 0.3. Those further out lean more and are smaller.
    const float out = std::sqrt(float(i) / 7);
    const float turns = 0.382f * float(i);
    clump.Add(tulip, Around(turns, 0.3f * out), {16 * out, 360 * turns, 0}, 1.1f - 0.2f * out);
  }
  return clump;
}

Shape HotAirBalloon() {
  const std::vector<Vec2> profile{{0.5f, 1.6f}, {1.5f, 3}, {2.1f, 4.6f}, {1.5f, 6.1f}, {0, 6.7f}};
  Shape balloon = Cone({}, {0, 0.6f, 0}, 0.38f, 0.5f, 8).Paint(kWood);
  balloon.Add(Cylinder({0.45f, 0.6f, 0}, {0.5f, 1.7f, 0}, 0.025f, 4).RepeatAround(4).Paint(kDarkWood));
  for (int gore = 0; gore < 12; ++gore) {
    // Each gore covers a twelfth of a turn and is a surface of its own, so the colours change
    // sharply at the seams instead of blending. Neighbours meet because u = 1 of one is u = 0 of
    // the next. The profile ends at radius 0, which closes the crown, and the mouth stays open.
    const auto cloth = [&](float u, float v) {
      const Vec2 at = Spline(profile, v);
      return Around((float(gore) + u) / 12, at.x, at.y);
    };
    balloon.Add(Surface(2, 10, cloth).Paint(gore % 2 == 0 ? kRose : kCream).Glow(0.5f));
  }
  return balloon;
}

Shape QuestionMark() {
  const std::vector<Vec3> hook{{-0.22f, 0.74f, 0}, {-0.12f, 0.9f, 0}, {0.1f, 0.92f, 0},
                               {0.22f, 0.74f, 0},  {0.04f, 0.55f, 0}, {0, 0.4f, 0}};
  // The balls have the radius of the tube and round off its two ends.
  return Tube(hook, 0.085f, 22, 10)
      .Add(Ball(hook.front(), 0.085f))
      .Add(Ball(hook.back(), 0.085f))
      .Paint(0x9A62F5, 0.9f)
      .Glow(0.3f)
      .Add(Heart(), {0, 0.13f, 0}, {}, 0.14f);
}

Shape BoxOfCoins() {
  return RoundedBox({0, 0.28f, 0}, {0.7f, 0.56f, 0.7f}, 0.03f)
      .Paint(kPink)
      .Add(Ribbons({0, 0.27f, 0}, {0.715f, 0.54f}))
      .Add(Coin().Scale(0.55f).Turn({70, 0, 0}).Move({0, 0.6f, 0.17f}).RepeatAround(6))
      .Glow(0.3f);
}

Shape BoxLid() {
  // Centred on the origin, unlike the box, which stands on it, so the lid has to be lifted into
  // place but can be tipped about its own middle.
  return RoundedBox({}, {0.78f, 0.2f, 0.78f}, 0.03f)
      .Paint(Shade(kPink, 1.25f))
      .Add(Ribbons({}, {0.795f, 0.215f}))
      .Add(Bow(kGold), {0, 0.24f, 0}, {40, 0, 0}, 0.36f)
      .Glow(0.3f);
}

}  // namespace vow::props
