#include "content/sets/Cafe.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/OpenAir.h"
#include "content/sets/Room.h"

namespace vow {
namespace {

constexpr Color kAwning = 0xFF8FB3, kAwningStripe = kWhite;

/// The table for two, set with a posy and a candle.
Shape TableForTwo() {
  Shape table = props::DiningTable(0.5f, 0xFFF4F8);
  table.Add(props::Posy(0.09f, 5), {0.05f, props::kTableHeight + 0.02f, 0.18f});
  for (const float side : {-1.f, 1.f}) {
    table.Add(Cylinder({side * 0.27f, props::kTableHeight, -0.05f},
                       {side * 0.27f, props::kTableHeight + 0.012f, -0.05f}, 0.11f)
                  .Paint(kWhite));
    table.Add(props::Chair(kWhite, 0xFF9DBB), {side * 0.68f, 0, 0}, {0, side * 90, 0});
  }
  return table;
}

/// The terrace: pale tiles before a pink café front, with a striped awning, a sign, planters, hedges and lamps.
Shape Terrace() {
  Shape terrace = Tiles({8, 10}, {0.5f, 0.5f}, 0xFBE7F0, 0xF0D2E6).Move({0, 0.006f, -1.4f});
  constexpr float kBack = 2.6f;  ///< The café's front.
  terrace.Add(RoundedBox({0, 1.7f, kBack + 0.1f}, {8.4f, 3.4f, 0.16f}, 0.05f).Paint(0xFFE6D2));
  terrace.Add(RoundedBox({0, 0.12f, kBack - 0.02f}, {8.4f, 0.24f, 0.1f}, 0.03f).Paint(0xF2B8C8));
  for (int i = 0; i < 3; ++i) terrace.Add(props::Window({0.9f, 1.3f}), {-2.2f + 2.2f * float(i), 0.85f, kBack});
  // The awning slopes down towards the tables, in stripes, with a rolled edge.
  for (int i = 0; i < 8; ++i) {
    Shape slat = RoundedBox({}, {1.02f, 0.05f, 1.3f}, 0.02f).Paint(i % 2 == 0 ? kAwning : kAwningStripe);
    terrace.Add(slat.Turn({-24, 0, 0}).Move({-3.5f + float(i), 2.55f, kBack - 0.6f}));
  }
  terrace.Add(Cylinder({-4.05f, 2.28f, kBack - 1.2f}, {4.05f, 2.28f, kBack - 1.2f}, 0.06f).Paint(kAwning));
  for (const float x : {-3.9f, 3.9f})
    terrace.Add(Cylinder({x, 0, kBack - 1.15f}, {x, 2.3f, kBack - 1.15f}, 0.05f).Paint(kWhite));
  // The sign over the door, with a heart.
  terrace.Add(RoundedBox({0, 3.02f, kBack - 0.04f}, {1.9f, 0.5f, 0.08f}, 0.06f).Paint(palette::kGold).Glow(0.6f));
  terrace.Add(RoundedBox({0, 3.02f, kBack - 0.08f}, {1.76f, 0.38f, 0.08f}, 0.06f).Paint(0x8655E8).Glow(0.7f));
  terrace.Add(props::Heart(), {0, 3.02f, kBack - 0.14f}, {}, 0.17f);
  for (const float x : {-3.1f, -1.1f, 1.1f, 3.1f}) terrace.Add(props::PottedPlant(), {x, 0, kBack - 0.4f}, {}, 1.1f);
  for (const float x : {-3.3f, 3.3f}) terrace.Add(props::LampPost(), {x, 0, -1.2f});
  for (const float x : {-2.4f, 2.4f}) terrace.Add(props::Bush(), {x, 0, -3.2f}, {}, 1.2f);
  terrace.Add(props::Tree(0xFFA6CC), {-5.2f, 0, 0.6f}, {}, 1.4f);
  terrace.Add(props::Tree(), {5.3f, 0, 1.4f}, {}, 1.5f);
  terrace.Add(props::Balloons(), {4.1f, 0, -0.8f}, {}, 0.8f);
  return terrace;
}

/// Warm bulbs on a wire that sags from post to post under the awning's edge, for the evening.
Shape FairyLights() {
  constexpr float kEdge = 2.6f - 1.25f, kHeight = 2.2f, kSag = 0.22f, kHalf = 3.9f;
  const auto wire = [&](float t) {
    const float x = -kHalf + 2 * kHalf * t;
    const float swing = std::sin(t * 3 * kPi);  // Three loops.
    return Vec3(x, kHeight - kSag * std::abs(swing), kEdge);
  };
  Shape lights = Tube(
                     wire, [](float) { return 0.008f; }, 48, 4)
                     .Paint(0x5A4A60);
  const Color bulbs[] = {0xFFE08A, 0xFFB0C8, 0xFFF4D0, 0xFFC46A};
  for (int i = 0; i <= 24; ++i) {
    lights.Add(Ball(wire(float(i) / 24) - Vec3(0, 0.05f, 0), 0.04f, 8).Paint(bulbs[i % 4]).Glow(1));
  }
  return lights;
}

}  // namespace

Cafe BuildCafe(Object& parent) {
  Object& root = parent.AddChild("cafe");
  AddOpenAir(root, "cafe grounds", {}, 40);
  AddScenery(root, "cafe terrace", Terrace);
  AddModel(root, "table for two", TableForTwo);
  Object& candle = AddModel(root, "candle", [] { return props::Candle(0.14f); }, {-0.05f, props::kTableHeight, -0.12f});
  Object& lights = AddModel(root, "fairy lights", FairyLights);
  return {.root = root, .candle = candle, .lights = lights};
}

}  // namespace vow
