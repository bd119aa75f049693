/*
 * Models the vat's props from painted primitives, each about its own origin, so that the set can
 * place them and the syringe's clips can move its parts. The heights shared with the set come from
 * the header: a change to kTray or kPedestal moves the model and whatever stands on it together.
 */
#include "content/sets/lab/GroomLabShapes.h"

#include "content/kit/modelling/Primitives.h"
#include "content/kit/painting/Palette.h"

namespace vow::groom_lab {
namespace {

using palette::kIron;
using palette::kRose;
constexpr Color kBrass = palette::kGold;
constexpr Color kGlass = 0xE6F8FF, kSteel = 0xC9D2E6;

}  // namespace

Shape Pedestal() {
  return Cylinder({0, 0, 0}, {0, kPedestal, 0}, 0.62f, 28)
      .Paint(0x3FC4C8, 0.4f)
      .Add(Torus(0.6f, 0.035f, 32, 8).Move({0, kPedestal, 0}).Paint(kBrass, 1).Glow(0.5f))
      .Add(Disc({0, kPedestal + 0.003f, 0}, 0.5f, 28).Paint(0xC4F2EA, 0.3f));
}

Shape Vat() {
  Shape vat;
  // The bubbles are centred near the column's front, at z = 0.25 - 0.17 = 0.08, so that they break
  // through its surface and can be seen.
  for (const float x : {-0.85f, 0.85f}) {
    vat.Add(Cylinder({x, 0, 0.25f}, {x, 2.1f, 0.25f}, 0.17f, 16).Paint(0x7BE8C8, 1).Glow(0.55f))
        .Add(Cylinder({x, 2.1f, 0.25f}, {x, 2.25f, 0.25f}, 0.2f, 16).Paint(kBrass, 1))
        .Add(Cylinder({x, 0, 0.25f}, {x, 0.15f, 0.25f}, 0.21f, 16).Paint(kBrass, 1))
        .Add(Ball({x, 0.7f, 0.1f}, 0.04f).Paint(kWhite, 1).Glow(0.8f))
        .Add(Ball({x + 0.05f, 1.25f, 0.1f}, 0.03f).Paint(kWhite, 1).Glow(0.8f))
        .Add(Ball({x - 0.04f, 1.7f, 0.1f}, 0.05f).Paint(kWhite, 1).Glow(0.8f));
  }
  vat.Add(Torus(0.55f, 0.05f, 32, 8).Move({0, 2.45f, 0.05f}).Paint(kRose, 1).Glow(0.7f))
      .Add(Cylinder({-0.85f, 2.25f, 0.25f}, {-0.5f, 2.45f, 0.05f}, 0.03f, 6).Paint(kBrass, 1).Mirror());
  return vat;
}

// The board is 0.04 thick and centred 0.02 below kTray, so its top is exactly where the potions
// stand.
Shape PotionStand() {
  return Cylinder({0, 0, 0}, {0, 0.05f, 0}, 0.22f, 16)
      .Paint(kIron, 0.5f)
      .Add(Cylinder({0, 0.05f, 0}, {0, kTray - 0.04f, 0}, 0.03f, 8).Paint(kSteel, 1))
      .Add(RoundedBox({0, kTray - 0.02f, 0}, {0.66f, 0.04f, 0.26f}, 0.015f, 1).Paint(kWhite, 0.5f))
      .Add(RoundedBox({0, kTray + 0.01f, 0.12f}, {0.66f, 0.05f, 0.02f}, 0.01f, 1).Paint(kBrass, 1));
}

Shape Barrel() {
  // The liquid stands a hair proud of the barrel, so that it shows.
  return Cylinder({0, 0, 0}, {0, 0.36f, 0}, 0.046f, 14)
      .Paint(kGlass, 1)
      .Glow(0.3f)
      .Add(RoundedBox({0, 0.36f, 0}, {0.2f, 0.02f, 0.06f}, 0.01f, 1).Paint(kSteel, 1))
      .Add(Cone({0, 0, 0}, {0, -0.04f, 0}, 0.05f, 0.012f, 12).Paint(kSteel, 1))
      .Add(Cylinder({0, -0.04f, 0}, {0, -0.2f, 0}, 0.005f, 6).Paint(kSteel, 1).Glow(0.4f));
}

// The origin is at the foot of the piston, so the plunger's height is the piston's height in the
// barrel. Drawn to 0.3, the piston ends at 0.33, still below the barrel's rim at 0.36.
Shape Plunger() {
  return Cylinder({0, 0, 0}, {0, 0.4f, 0}, 0.012f, 8)
      .Paint(kSteel, 1)
      .Add(Cylinder({0, 0, 0}, {0, 0.03f, 0}, 0.046f, 14).Paint(kIron, 0.6f))
      .Add(Cylinder({0, 0.4f, 0}, {0, 0.42f, 0}, 0.06f, 14).Paint(kRose, 0.8f));
}

Shape Liquid() { return Cylinder({0, 0, 0}, {0, 1, 0}, 0.05f, 14).Paint(kWhite, 1).Glow(0.5f); }

}  // namespace vow::groom_lab
