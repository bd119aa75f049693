#include "content/sets/studio/StudioShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"

namespace vow::studio {

using namespace palette;

Shape Spotlight() {
  Shape stand = Cylinder({0, 0, 0}, {0, 1.9f, 0}, 0.03f, 8).Paint(kIron, 0.6f);
  stand.Add(Cylinder({-0.25f, 0.02f, 0}, {0.25f, 0.02f, 0}, 0.025f, 6).Paint(kIron))
      .Add(Cylinder({0, 0.02f, -0.25f}, {0, 0.02f, 0.25f}, 0.025f, 6).Paint(kIron));
  Shape head = Cone({0, 0, 0.12f}, {0, 0, -0.2f}, 0.13f, 0.2f, 14).Paint(kIron, 0.8f);
  head.Add(Ball({0, 0, -0.2f}, {0.17f, 0.17f, 0.03f}).Paint(0xFFF6C8).Glow(1));
  return stand.Add(head, {0, 1.95f, 0}, {20, 0, 0});
}

Shape MarqueeSign(const Shape& symbol, Vec2 size, Color bulbs) {
  Shape sign = RoundedBox({}, {size.x, size.y, 0.06f}, 0.05f, 1).Paint(0x2A2660);
  sign.Add(symbol, {0, 0, -0.05f});
  constexpr int kBulbs = 12;
  for (int i = 0; i < kBulbs; ++i) {
    const float a = float(i) / kBulbs * kTau;
    sign.Add(Ball({0.43f * size.x * std::cos(a), 0.44f * size.y * std::sin(a), -0.04f}, 0.022f, 6)
                 .Paint(bulbs, 1)
                 .Glow(0.9f));
  }
  return sign;
}

Shape Stool(Color seat) {
  const float height = props::kSeatHeight;
  return Cylinder({0, height - 0.04f, 0}, {0, height, 0}, 0.24f, 18)
      .Paint(seat)
      .Add(Cylinder({0, 0, 0}, {0, height - 0.04f, 0}, 0.035f, 8).Paint(kGold, 1))
      .Add(Torus(0.16f, 0.018f, 16, 4).Paint(kGold, 1).Move({0, 0.16f, 0}))
      .Add(Cylinder({0, 0, 0}, {0, 0.02f, 0}, 0.2f, 14).Paint(kGold, 1));
}

/// A round sign on a pole, its face at the top facing -z.
Shape SignPost() {
  return Cylinder({0, 0, 0.09f}, {0, kSignHeight, 0.09f}, 0.025f, 8)
      .Paint(kIron, 0.6f)
      .Add(Cylinder({0, 0, 0.09f}, {0, 0.02f, 0.09f}, 0.18f, 14).Paint(kIron, 0.6f))
      .Add(Cylinder({0, kSignHeight, 0.03f}, {0, kSignHeight, 0.06f}, kSignWidth * 0.56f, 24).Paint(kWhite))
      .Add(Torus(kSignWidth * 0.56f, 0.03f, 24, 6).Paint(kGold, 1).Turn({90, 0, 0}).Move({0, kSignHeight, 0.03f}));
}

namespace {

Shape Heart() { return Extrude(HeartOutline(0.36f, 40), 0.05f, 0.02f).Paint(0xFF4F7E, 1).Glow(0.8f); }

}  // namespace

Shape QuizFittings() {
  Shape stage;
  stage.Add(Cylinder({0, 0, -0.1f}, {0, kStageHeight - 0.01f, -0.1f}, 2, 40).Paint(0xFF9DBE))
      .Add(Cylinder({0, kStageHeight - 0.01f, -0.1f}, {0, kStageHeight, -0.1f}, 1.9f, 40).Paint(0xFFD9E6));
  stage.Add(Spotlight(), {-2.2f, 0, -0.8f}, {0, 35, 0}).Add(Spotlight(), {2.2f, 0, -0.8f}, {0, -35, 0});
  stage.Add(MarqueeSign(Heart(), {1.1f, 1}), {0, 2.8f, kBackWall - 0.05f});
  stage.Add(props::PottedPlant(0xFF8FB4), {-1.9f, 0, 1}, {}, 1.2f)
      .Add(props::PottedPlant(0x6CC6FA), {1.9f, 0, 1}, {}, 1.2f);
  return stage;
}

}  // namespace vow::studio
