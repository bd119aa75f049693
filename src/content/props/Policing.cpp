/*
 * Evidence and desk props, put together from primitives and extruded outlines. Cake tiers and the
 * lampshade are shaped around their own origin first, then turned and placed, which keeps their
 * parts aligned.
 */
#include "content/props/Policing.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Keepsakes.h"

namespace vow::props {
namespace {

using namespace palette;

constexpr Color kSteel = 0xC9D4EE;

}  // namespace

Shape Handcuff() {
  return Torus(0.058f, 0.017f, 14, 6).Add(Torus(0.02f, 0.008f, 8, 5), {0.085f, 0, 0}, {90, 0, 0}).Paint(kSteel, 1);
}

Shape CakeEvidence() {
  constexpr Color kSponge = 0xFFE27A;
  Shape tray = Cylinder({}, {0, 0.02f, 0}, 0.25f, 20).Paint(kSteel, 1);
  // Each tier has lost its front right quarter.
  const auto tier = [&](float radius, float y, Color icing) {
    Outline left{{0, 0}};
    for (int i = 0; i <= 12; ++i) {
      // An arc of 0.76 turns, from 0.54 to 1.30, closed through the centre, leaves a gap from 0.30
      // to 0.54.
      const Vec3 edge = Around(0.54f + 0.76f * float(i) / 12, radius);
      left.emplace_back(edge.x, edge.z);
    }
    // The icing spans y + 0.0675 to y + 0.1025, so it overlaps both its sponge and the foot of the
    // tier 0.1 above.
    tray.Add(Extrude(left, 0.075f, 0.006f).Paint(kSponge), {0, y + 0.037f, 0}, {90, 0, 0})
        .Add(Extrude(left, 0.035f, 0.012f).Scale({1.05f, 1.05f, 1}).Paint(icing, 0.4f), {0, y + 0.085f, 0}, {90, 0, 0});
  };
  tier(0.2f, 0.02f, kWhite);
  tier(0.14f, 0.12f, kBlush);
  tier(0.085f, 0.22f, kWhite);
  tray.Add(Heart(), {-0.02f, 0.37f, 0.02f}, {0, 0, 20}, 0.05f);
  for (int i = 0; i < 6; ++i) {
    // Angles from 0.33 to 0.505 turns keep the crumbs inside the missing quarter.
    tray.Add(Ball(Around(0.33f + 0.035f * float(i), i % 2 == 0 ? 0.13f : 0.2f, 0.03f), 0.014f, 6).Paint(kSponge));
  }
  return tray.Add(Extrude({{-0.05f, 0}, {0.05f, 0}, {0, 0.11f}}, 0.07f, 0.005f).Paint(kGold), {-0.27f, 0, -0.14f});
}

Shape ListPen() {
  Shape pen = Cylinder({0, 0, -0.06f}, {0, 0, 0.05f}, 0.006f).Paint(0xF4F0FA);
  pen.Add(Cone({0, 0, 0.05f}, {0, 0, 0.068f}, 0.006f, 0.0015f).Paint(0x6A6478));
  return pen.Add(RoundedBox({0, 0.007f, -0.04f}, {0.003f, 0.003f, 0.035f}, 0.001f).Paint(kGold));
}

Shape DeskLamp() {
  Shape shade = Lathe({{0.11f, -0.1f}, {0.09f, -0.02f}, {0.04f, 0.04f}, {0, 0.05f}}, 14).TwoSided().Paint(kRose, 0.7f);
  // The bulb joins the shade before the tilt, so both turn together towards +x.
  shade.Add(Ball({0, -0.07f, 0}, 0.055f).Paint(0xFFF6C0).Glow(1));
  return Cylinder({}, {0, 0.03f, 0}, 0.09f)
      .Paint(kRose, 0.7f)
      .Add(Tube({{0, 0, 0}, {-0.06f, 0.25f, 0}, {-0.03f, 0.45f, 0}, {0.06f, 0.52f, 0}}, 0.014f).Paint(kSteel, 1))
      .Add(shade, {0.08f, 0.52f, 0}, {0, 0, 75});
}

}  // namespace vow::props
