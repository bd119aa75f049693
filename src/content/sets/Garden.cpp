/*
 * Builds the garden where something small lies lost: a striped lawn, stepping stones, two tulip
 * beds and a few ornaments. BuildGarden puts everything under one root at the given position and
 * returns that root with the camera and the lost spot. The root is hidden at the end, so the
 * caller must show it. The scattered pieces use fixed seeds and so fall the same way each time.
 */
#include "content/sets/Garden.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/staging/Cameras.h"
#include "content/props/Keepsakes.h"
#include "content/props/Lakeside.h"
#include "content/props/Props.h"
#include "engine/base/Random.h"

namespace vow {
namespace {

using namespace palette;

// The size of the striped part; plain grass twice as wide and long lies 0.01 beneath it.
constexpr Vec2 kLawn{7, 9};

/// Mown in stripes, which show best from above.
Shape Lawn() {
  constexpr int kStripes = 10;
  Shape lawn = Ground({0, -0.01f, 0}, kLawn * 2.f).Paint(0x6CC860);
  const float width = kLawn.x / kStripes;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    const float x = -kLawn.x / 2 + width * (float(stripe) + 0.5f);
    lawn.Add(Ground({x, 0, 0}, {width, kLawn.y}).Paint(stripe % 2 == 0 ? 0x86DA78 : 0x74CE68));
  }
  return lawn;
}

// A winding path for t from 0 to 1. It runs from z = -2.2 to 2.4 and strays at most 0.7 to either
// side.
Vec3 StoneAt(float t) { return {0.7f * std::sin(2.6f * t - 0.4f), 0, -2.2f + 4.6f * t}; }

Shape SteppingStones() {
  Shape stones;
  Random random(3);
  // Nine stones divided by 8 put the first at t = 0 and the last at t = 1.
  for (int i = 0; i < 9; ++i) {
    const Vec3 at = StoneAt(float(i) / 8);
    stones.Add(RoundedBox({}, {0.36f, 0.05f, 0.3f}, 0.04f)
                   .Turn({0, random.Range(0.f, 90.f), 0})
                   .Paint(i % 2 == 0 ? 0xFFE6C4 : 0xF2D2B0),
               at);
  }
  return stones;
}

Shape Flowerbed(float length) {
  Shape bed = RoundedBox({0, 0.02f, 0}, {0.9f, 0.08f, length}, 0.04f).Paint(0xA8643C);
  // The cream slab's top is at 0.055 and the soil's at 0.06, so the cream shows only as an edging
  // 0.06 wide.
  return bed.Add(RoundedBox({0, 0.03f, 0}, {1.02f, 0.05f, length + 0.12f}, 0.03f).Paint(kCream).Glow(0.2f));
}

Shape Birdbath() {
  return SharpLathe({{0, 0}, {0.2f, 0}, {0.22f, 0.06f}, {0.08f, 0.12f}, {0.07f, 0.62f}, {0.3f, 0.7f}, {0.33f, 0.78f}},
                    16)
      .Paint(kCream, 0.2f)
      .Add(Disc({0, 0.76f, 0}, 0.27f, 16).Paint(0x6CC6FA, 1).Glow(0.4f));
}

/// Daisies and fallen petals, strewn over the grass.
Shape Strewn() {
  Shape strewn;
  Random random(11);
  for (int i = 0; i < 52; ++i) {
    // Braces fix the order of the two random draws, x before z. In a plain function call the order
    // could differ between compilers and change the pattern.
    const Vec3 at{random.Range(-2.f, 2.f), 0.01f, random.Range(-4.f, 2.8f)};
    // Even steps give daisies, white and yellow in turn, and odd steps give petals.
    if (i % 2 == 0) {
      strewn.Add(props::Daisy(i % 4 == 0 ? kWhite : 0xFFF2A8).Scale(0.045f), at + Vec3(0, 0.02f, 0));
    } else {
      strewn.Add(Disc({}, 0.025f, 6).Scale({1, 1, 1.6f}).Paint(kBlush), at, {0, random.Range(0.f, 180.f), 0});
    }
  }
  return strewn;
}

/// Three leaves over the spot, leaving a glint between them.
Shape FallenLeaves() {
  Shape leaves;
  for (int i = 0; i < 3; ++i) {
    // Each leaf is tipped by 85 degrees to lie almost flat, then turned to 40, 160 or 280 degrees.
    leaves.Add(props::Leaf(i == 1 ? 0x54B56E : 0x86D47F).Scale(0.16f).Turn({-85, 0, 0}), Vec3(0, 0.03f, 0),
               {0, 40 + 120 * float(i), 0});
  }
  return leaves;
}

}  // namespace

Garden BuildGarden(Object& parent, Vec3 position) {
  Object& root = parent.AddChild("garden", position);
  AddScenery(root, "garden lawn", Lawn);
  AddScenery(root, "garden stepping stones", SteppingStones);
  AddScenery(root, "garden strewn flowers", Strewn);
  for (const float side : {-1.f, 1.f}) {
    // Long enough to run past the screen's foot in the tallest window.
    Object& bed = AddModel(root, "garden flowerbed", [] { return Flowerbed(7.2f); }, {side * 1.75f, 0, -0.9f});
    for (int i = 0; i < 6; ++i) {
      const Vec3 at{0, 0.05f, -2.9f + 1.1f * float(i)};
      // Adding -1 or 1 changes the parity alike, so both beds start with yellow at i = 0 and then
      // alternate. The test is against 0 because -1 % 2 is -1 in C++, not 1.
      if ((i + int(side)) % 2 == 0) {
        AddModel(bed, "garden tulips", [] { return props::Tulips(0xFF5C8A); }, at, {0, 60 * float(i), 0});
      } else {
        AddModel(bed, "garden yellow tulips", [] { return props::Tulips(0xFFC94A); }, at, {0, 60 * float(i), 0});
      }
    }
  }
  for (const Vec3& at : {Vec3(-1.1f, 0, 2.4f), Vec3(1.2f, 0, -2.5f), Vec3(1.0f, 0, 2.7f)}) {
    AddModel(
        root, "garden bush", [] { return props::Bush(0x54B56E); }, at)
        .SetLocalScale(0.8f);
  }
  AddModel(root, "birdbath", Birdbath, {0.75f, 0, 0.9f});
  AddModel(root, "garden bench", [] { return props::Bench(); }, {0, 0, 2.9f}, {0, 180, 0});
  // A coin that someone else lost, to glint as a ring might.
  AddModel(root, "lost coin", props::Coin, {0.55f, 0.012f, -1.2f}, {90, 30, 0}).SetLocalScale(0.5f);

  // The leaves are a child of the spot, so they move with it if the caller places it elsewhere.
  Object& lostSpot = root.AddChild("lost spot", {-0.5f, 0, -0.45f});
  AddModel(lostSpot, "fallen leaves", FallenLeaves, {0.05f, 0, 0.05f});
  // Looks down steeply from 6.3 up. It is hidden separately from the root, so showing the garden
  // does not by itself switch to this view.
  Object& camera = AddHiddenCamera(root, "garden camera", {0, 6.3f, -2.7f}, {0, 0, 0.2f}, 48, 0);
  root.Hide();
  return {root, camera, lostSpot};
}

}  // namespace vow
