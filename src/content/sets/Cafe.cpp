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

/// The terrace: pale tiles, a striped awning on posts behind, hedges, planters and lamps.
Shape Terrace() {
  Shape terrace = Tiles({7, 6}, {0.5f, 0.5f}, 0xFBE7F0, 0xF0D2E6).Move({0, 0.006f, 0.6f});
  const float back = 2.6f;
  for (int i = 0; i < 8; ++i) {
    const float x = -3.5f + float(i);
    terrace.Add(RoundedBox({x + 0.5f, 2.55f, back - 0.35f}, {0.98f, 0.05f, 0.9f}, 0.02f)
                    .Turn({-14, 0, 0})
                    .Paint(i % 2 == 0 ? kAwning : kAwningStripe));
  }
  for (const float x : {-3.4f, 3.4f}) {
    terrace.Add(Cylinder({x, 0, back}, {x, 2.5f, back}, 0.05f).Paint(kWhite));
    terrace.Add(props::LampPost(), {x + (x < 0 ? 0.8f : -0.8f), 0, -1.6f});
  }
  terrace.Add(RoundedBox({0, 1.2f, back + 0.1f}, {7.2f, 2.4f, 0.16f}, 0.05f).Paint(0xFFE6D2));
  for (int i = 0; i < 3; ++i) terrace.Add(props::Window({0.9f, 1.3f}), {-2.2f + 2.2f * float(i), 0.85f, back});
  for (const float x : {-3.1f, -1.1f, 1.1f, 3.1f}) terrace.Add(props::PottedPlant(), {x, 0, back - 0.5f}, {}, 1.1f);
  for (const float x : {-2.6f, 2.6f}) terrace.Add(props::Bush(), {x, 0, -2.6f}, {}, 1.2f);
  terrace.Add(props::Tree(0xFFA6CC), {-4.8f, 0, 0.6f}, {}, 1.4f);
  terrace.Add(props::Tree(), {4.9f, 0, 1.4f}, {}, 1.5f);
  terrace.Add(props::Balloons(), {3.8f, 0, -0.8f}, {}, 0.8f);
  return terrace;
}

}  // namespace

Cafe BuildCafe(Object& parent) {
  Object& root = parent.AddChild("cafe");
  AddOpenAir(root, "cafe grounds", {}, 40);
  AddScenery(root, "cafe terrace", Terrace);
  AddModel(root, "table for two", TableForTwo);
  Object& candle = AddModel(root, "candle", [] { return props::Candle(0.14f); }, {-0.05f, props::kTableHeight, -0.12f});
  return {.root = root, .candle = candle};
}

}  // namespace vow
