/*
 * Sewing props, the machine and its moving parts among them. NeedleBar shares SewingMachine's
 * coordinates, with the needle at x = 0 under the head, so adding it at the origin puts it in
 * place, and as a separate shape it can move on its own. HandWheel is built around its own hub
 * instead and has to be positioned by the caller.
 */
#include "content/props/Sewing.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Keepsakes.h"
#include "content/props/Plants.h"

namespace vow::props {

using namespace palette;

namespace {

constexpr Color kSteel = 0xDDE4F5;
constexpr Color kEnamel = 0xFF86AE;

}  // namespace

Shape Spool(Color thread) {
  return Cylinder({}, {0, 0.01f, 0}, 0.034f, 10)
      .Repeat(2, {0, 0.07f, 0})
      .Paint(kPeach)
      .Add(Cylinder({0, 0.01f, 0}, {0, 0.07f, 0}, 0.027f, 10).Paint(thread, 0.3f));
}

Shape Pincushion() {
  // The pin starts inside the cushion at y = 0.04 and leans outwards, so its five copies fan out.
  Shape pin = Cylinder({0, 0.04f, 0}, {0.04f, 0.115f, 0}, 0.002f, 4).Paint(kSteel, 1);
  pin.Add(Ball({0.04f, 0.115f, 0}, 0.009f, 6).Paint(kGold, 1));
  return Ball({0.022f, 0.038f, 0}, {0.04f, 0.04f, 0.034f}, 8)
      .RepeatAround(6)
      .Paint(0xF2544B, 0.2f)
      .Add(Ball({0, 0.076f, 0}, {0.022f, 0.008f, 0.022f}, 8).Paint(kLeaf))
      .Add(pin.RepeatAround(5));
}

Shape Scissors() {
  Shape half = Cone({0, 0, -0.03f}, {0, 0, 0.13f}, 0.014f, 0.002f, 6).Scale({1, 0.4f, 1}).Paint(kSteel, 1);
  half.Add(Torus(0.024f, 0.007f, 14, 6).Move({0, 0, -0.055f}).Paint(kGold, 1));
  // Turned 24 degrees and mirrored, the halves cross at the pivot and open to 48. The lift comes
  // last, to raise the whole pair together.
  return half.Turn({0, 24, 0}).Mirror().Add(Ball({}, 0.009f, 6).Paint(kRose)).Move({0, 0.008f, 0});
}

Shape DressForm() {
  Shape form = Lathe(
      {{0.001f, 0.68f}, {0.15f, 0.72f}, {0.105f, 0.92f}, {0.16f, 1.1f}, {0.15f, 1.2f}, {0.05f, 1.26f}, {0.045f, 1.33f}},
      16);
  return form.Paint(0xFFE9D2)
      .Add(Lathe({{0.2f, 0}, {0.17f, 0.04f}, {0.04f, 0.09f}, {0.025f, 0.3f}, {0.04f, 0.5f}, {0.025f, 0.7f}}, 12, 2)
               .Paint(kDarkWood, 0.5f))
      .Add(Ball({0, 1.35f, 0}, 0.058f).Paint(kGold, 1))
      .Add(BlobShadow({0.36f, 0.36f}));
}

Shape SewingMachine() {
  Shape machine = RoundedBox({0, 0.25f, 0}, {0.125f, 0.2f, 0.125f}, 0.045f, 3);
  machine.Add(Capsule({0.02f, 0.285f, 0}, {0.5f, 0.29f, 0}, 0.048f, 0.066f, 16))
      .Add(Lathe({{0.1f, 0.02f}, {0.075f, 0.07f}, {0.066f, 0.17f}, {0.07f, 0.29f}}, 18).Move({0.5f, 0, 0}))
      .Paint(kEnamel, 0.8f)
      .Add(RoundedBox({0.51f, 0.012f, 0}, {0.23f, 0.04f, 0.24f}, 0.018f).Paint(kCream, 0.5f));
  // Position along the arm, and ring radius. The arm widens from 0.048 to 0.066, so its radius is
  // about 0.051 at 0.09 and 0.062 at 0.39, and each ring hugs it.
  for (const Vec2& band : {Vec2(0.09f, 0.051f), Vec2(0.39f, 0.062f)}) {
    machine.Add(Torus(band.y, 0.007f, 18, 6).Paint(kGold, 1), {band.x, 0.287f, 0}, {0, 0, 90});
  }
  for (const float x : {0.16f, 0.24f, 0.32f}) machine.Add(Daisy(), {x, 0.312f, -0.052f}, {-60, 0, 0}, 0.027f);
  // The last Mirror acts on the capsule alone and gives two prongs, at x = -0.014 and 0.014, with
  // the needle's path between them.
  return machine.Add(Heart(kWhite), {0, 0.25f, -0.062f}, {}, 0.036f)
      .Add(Spool(kGold), {0.42f, 0.345f, 0})
      .Add(Cylinder({0, 0.12f, 0}, {0, 0.16f, 0}, 0.024f).Paint(kGold, 1))
      .Add(Tube({{0.42f, 0.4f, 0}, {0.2f, 0.37f, 0}, {0, 0.385f, 0}}, 0.003f, 8, 4).Paint(kGold))
      .Add(Cylinder({0, 0.12f, 0.025f}, {0, 0.05f, 0.025f}, 0.005f, 6).Paint(kSteel, 1))
      .Add(Capsule({0.014f, 0.046f, 0.03f}, {0.014f, 0.05f, -0.025f}, 0.007f, 0.007f, 6).Mirror().Paint(kSteel, 1));
}

Shape NeedleBar() {
  return Cylinder({0, 0.075f, 0}, {0, 0.38f, 0}, 0.009f, 8)
      .Add(Cone({0, 0.075f, 0}, {0, 0.005f, 0}, 0.005f, 0.001f, 6))
      .Paint(kSteel, 1)
      .Add(Ball({0, 0.38f, 0}, 0.015f, 8).Add(Ball({0, 0.078f, 0}, 0.014f, 8)).Paint(kGold, 1));
}

Shape HandWheel() {
  // Modelled lying flat, then turned so that its axis runs along z and the crank handle points to
  // the front.
  return Torus(0.07f, 0.012f, 20, 6)
      .Add(Cylinder({}, {0.07f, 0, 0}, 0.006f, 5).RepeatAround(5))
      .Paint(kGold, 1)
      .Add(Ball({}, 0.022f, 8).Add(Capsule({0.07f, 0, 0}, {0.07f, 0.04f, 0}, 0.009f, 0.013f, 6)).Paint(kWhite, 0.6f))
      .Turn({-90, 0, 0});
}

}  // namespace vow::props
