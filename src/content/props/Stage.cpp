/*
 * Builds the lamp and the sign of a show set from painted solids, with glowing parts for what
 * gives light.
 */
#include "content/props/Stage.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"

namespace vow::props {

using namespace palette;

Shape Spotlight() {
  Shape stand = Cylinder({0, 0, 0}, {0, 1.9f, 0}, 0.03f, 8).Paint(kIron, 0.6f);
  stand.Add(Cylinder({-0.25f, 0.02f, 0}, {0.25f, 0.02f, 0}, 0.025f, 6).Paint(kIron))
      .Add(Cylinder({0, 0.02f, -0.25f}, {0, 0.02f, 0.25f}, 0.025f, 6).Paint(kIron));
  // Modelled around its own pivot, so that the tilt of 20 degrees turns it in place on top of the
  // stand.
  Shape head = Cone({0, 0, 0.12f}, {0, 0, -0.2f}, 0.13f, 0.2f, 14).Paint(kIron, 0.8f);
  head.Add(Ball({0, 0, -0.2f}, {0.17f, 0.17f, 0.03f}).Paint(0xFFF6C8).Glow(1));
  return stand.Add(head, {0, 1.95f, 0}, {20, 0, 0});
}

Shape MarqueeSign(const Shape& symbol, Vec2 size, Color bulbs) {
  Shape sign = RoundedBox({}, {size.x, size.y, 0.06f}, 0.05f, 1).Paint(0x2A2660);
  sign.Add(symbol, {0, 0, -0.05f});
  constexpr int kBulbs = 12;
  for (int i = 0; i < kBulbs; ++i) {
    // Bulb 3 of 12 is a quarter turn: 0.44 * 0.9 = 0.396 up on a default sign, inside the edge at
    // 0.45.
    const float a = float(i) / kBulbs * kTau;
    sign.Add(Ball({0.43f * size.x * std::cos(a), 0.44f * size.y * std::sin(a), -0.04f}, 0.022f, 6)
                 .Paint(bulbs, 1)
                 .Glow(0.9f));
  }
  return sign;
}

}  // namespace vow::props
