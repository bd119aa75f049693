/*
 * Builds the city at sundown and the three roofs in it, and hands back a floor collider for each
 * roof. The plan in kRoofs drives both the drawn roof and its collider, so the two stay in step
 * when a length or height changes. Roofs are modelled with their top at y = 0 and lifted at the
 * end. Fixed random seeds make the blocks and windows come out the same on each build.
 */
#include "content/sets/rooftops/Rooftops.h"

#include "engine/camera/VirtualCamera.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/OpenAir.h"
#include "content/sets/Room.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"

namespace vow {
namespace {

using rooftops::kHalfWidth;
using rooftops::kRoofs;

constexpr float kStreet = -36;  ///< Metres below the roofs.
constexpr float kParapet = 0.45f;

constexpr props::View kDusk{.horizon = 0xFFC9A6, .sky = 0x8A7CF0, .land = 0x6F5E94, .clouds = 0xFFD0E0};

/// Lit windows in rows on the face z = 0 of a wall `width` wide, from `bottom` to `top`.
Shape Windows(float width, float bottom, float top, Random& random) {
  Shape lit;
  // At least one column, even on a wall under 1.3 m. A 14 m wall gets 10 columns, 1.4 m apart, the
  // first centred at x = -6.3.
  const int columns = std::max(1, int(width / 1.3f));
  for (float y = bottom + 1; y < top - 0.8f; y += 2.2f) {
    for (int column = 0; column < columns; ++column) {
      // About a third stay dark. A dark window takes one draw and a lit one two, so a change here
      // shifts the windows and buildings that are drawn later from the same Random.
      if (random.Chance(0.35f)) continue;
      const float x = (float(column) + 0.5f) * width / float(columns) - width / 2;
      const Color glow = random.Chance(0.5f) ? Color(0xFFE3A0) : Color(0xFFC27A);
      lit.Add(Panel({x, y, -0.02f}, {0.7f, 1.1f}).Paint(glow).Glow(1));
    }
  }
  return lit;
}

/// A block seen from the roofs: a box with lit windows on its four sides, and a cap.
Shape Block(Vec3 foot, Vec3 size, Color wall, Random& random) {
  Shape block = Box(foot + Vec3(0, size.y / 2, 0), size)
                    .Gradient(foot, wall * Color(0.55f, 0.5f, 0.7f), foot + Vec3(0, size.y, 0), wall);
  block.Add(Box(foot + Vec3(0, size.y + 0.15f, 0), {size.x + 0.3f, 0.3f, size.z + 0.3f})
                .Paint(wall * Color(0.8f, 0.8f, 0.8f)));
  for (int side = 0; side < 4; ++side) {
    const float across = side % 2 ? size.z : size.x;
    const float out = (side % 2 ? size.x : size.z) / 2;
    // The wall is pushed out along -z before the turn, so the turn swings it onto its own side of
    // the block. The last move leaves y alone, since the windows were already laid out from foot.y
    // up.
    block.Add(Windows(across, foot.y, foot.y + size.y, random)
                  .Move({0, 0, -out})
                  .Turn({0, 90.f * float(side), 0})
                  .Move({foot.x, 0, foot.z}));
  }
  return block;
}

Shape City() {
  Random random(16);
  const Color walls[] = {0xF2A7B8, 0xB9A6F0, 0xF7C99A, 0x9FC8F0, 0xE7B3E8, 0xFFD6A8};
  Shape city;
  for (int i = 0; i < 36; ++i) {
    const float side = i % 2 ? 1.f : -1.f;
    // Blocks start 13 m out. The widest is 10 m, so its wall comes no nearer than x = 8, clear of
    // the roofs' edge at 7.
    const float x = side * random.Range(kHalfWidth + 6, 40.f);
    const float z = random.Range(-20, 90);
    const Vec3 size{random.Range(5, 10), random.Range(20, 44), random.Range(5, 10)};
    city.Add(Block({x, kStreet, z}, size, walls[i % 6], random));
  }
  for (int i = 0; i < 14; ++i) {
    const float x = random.Range(-30, 30);
    // These close the view ahead: at z = 68 or more and at most 12 m deep, they stay at 62 or
    // beyond, past the last roof's end at 58.
    const Vec3 size{random.Range(7, 12), random.Range(34, 52), random.Range(7, 12)};
    city.Add(Block({x, kStreet, random.Range(68, 100)}, size, walls[(i + 3) % 6], random));
  }
  // Streets glow far below.
  for (const float x : {-kHalfWidth - 3, kHalfWidth + 3}) {
    city.Add(Ground({x, kStreet + 0.05f, 35}, {4, 160}).Paint(0x4B3E6A));
    for (float z = -30; z < 110; z += 6) city.Add(Ball({x, kStreet + 0.3f, z}, 0.35f, 6).Paint(0xFFE9A8).Glow(1));
  }
  return city;
}

Shape WaterTank() {
  Shape tank = Cylinder({0, 1.4f, 0}, {0, 3.4f, 0}, 1.1f, 16).Paint(0xC98A5A, 0.2f);
  tank.Add(Cone({0, 3.4f, 0}, {0, 4.1f, 0}, 1.2f, 0.1f, 16).Paint(0x8A5A4A));
  for (const float band : {1.9f, 2.9f}) tank.Add(Torus(1.12f, 0.05f, 24, 6).Move({0, band, 0}).Paint(0x5A4A5A, 0.5f));
  for (int leg = 0; leg < 4; ++leg) {
    // The half step puts the legs at 45, 135, 225 and 315 degrees. Their tops at 1.45 run 5 cm
    // into the tank, so no gap shows.
    const float a = kTau * (float(leg) + 0.5f) / 4;
    tank.Add(
        Cylinder({0.8f * std::cos(a), 0, 0.8f * std::sin(a)}, {0.8f * std::cos(a), 1.45f, 0.8f * std::sin(a)}, 0.07f, 6)
            .Paint(0x5A4A5A, 0.5f));
  }
  return tank;
}

Shape Vent() {
  Shape vent = RoundedBox({0, 0.45f, 0}, {1.3f, 0.9f, 1}, 0.08f).Paint(0xD8D4E6, 0.4f);
  vent.Add(Cylinder({0, 0.9f, 0}, {0, 0.95f, 0}, 0.4f, 14).Paint(0x6A6280, 0.3f));
  vent.Add(Box({0, 0.97f, 0}, {0.75f, 0.04f, 0.08f}).Paint(0x4A4460));
  return vent;
}

Shape StairHouse() {
  Shape house = RoundedBox({0, 1.25f, 0}, {2.4f, 2.5f, 2.2f}, 0.06f).Paint(0xE9B9A6);
  house.Add(RoundedBox({0, 2.58f, 0}, {2.7f, 0.18f, 2.5f}, 0.05f).Paint(0x8A6A8A));
  house.Add(RoundedBox({0, 1, -1.12f}, {0.95f, 2, 0.06f}, 0.03f).Paint(0x7A5AA8, 0.3f));
  house.Add(Ball({0.3f, 1, -1.17f}, 0.05f, 6).Paint(palette::kGold, 0.8f));
  house.Add(Ball({0, 2.3f, -1.18f}, 0.12f, 8).Paint(0xFFE9A8).Glow(1));
  return house;
}

Shape Antenna() {
  Shape mast = Cylinder({}, {0, 4.5f, 0}, 0.05f, 6).Paint(0x5A4A5A, 0.5f);
  for (const float y : {2.5f, 3.3f, 4.f})
    mast.Add(Cylinder({-0.6f, y, 0}, {0.6f, y, 0}, 0.03f, 5).Paint(0x5A4A5A, 0.5f));
  return mast.Add(Ball({0, 4.6f, 0}, 0.12f, 8).Paint(0xFF4F6E).Glow(1));
}

/// A heart in lights on a frame, for the last roof.
Shape HeartSign() {
  Shape sign = Cylinder({-1.6f, 0, 0}, {-1.6f, 2.2f, 0}, 0.07f, 6).Paint(0x5A4A5A, 0.5f);
  sign.Add(Cylinder({1.6f, 0, 0}, {1.6f, 2.2f, 0}, 0.07f, 6).Paint(0x5A4A5A, 0.5f));
  sign.Add(Box({0, 2.2f, 0}, {3.6f, 0.12f, 0.12f}).Paint(0x5A4A5A, 0.5f));
  sign.Add(props::Heart(), {0, 3.4f, 0}, {}, 2.2f);
  return sign;
}

// Takes an index into kRoofs, 0 to 2; `walls` has one colour for each, so a fourth roof would need
// a fourth colour.
Shape Roof(int index) {
  const auto [nearZ, farZ, height] = kRoofs[size_t(index)];
  const float length = farZ - nearZ, middle = (nearZ + farZ) / 2;
  const Color walls[] = {0xF4B6C2, 0xC2B2F2, 0xF7CFA2};
  const float base = kStreet - height;  // So that every building stands in the street.
  Shape roof = Box({0, base / 2, middle}, {2 * kHalfWidth, -base, length})
                   .Gradient({0, base, 0}, walls[index] * Color(0.5f, 0.45f, 0.65f), {}, walls[index]);
  Random random(uint64_t(40 + index));
  for (int side = 0; side < 4; ++side) {
    const bool alongZ = side % 2;
    const float across = alongZ ? length : 2 * kHalfWidth;
    const float out = alongZ ? kHalfWidth : length / 2;
    roof.Add(
        Windows(across, base, -1, random).Move({0, 0, -out}).Turn({0, 90.f * float(side), 0}).Move({0, 0, middle}));
  }
  // Raised 5 mm above the box's top, as two faces at the same height would flicker.
  roof.Add(Tiles({2 * kHalfWidth, length}, {1.4f, 1.4f}, 0xB7A9C9, 0xA898BC).Move({0, 0.005f, middle}));
  // Parapets on the sides, and on the ends with a gap in the middle to run through.
  for (const float x : {-kHalfWidth + 0.15f, kHalfWidth - 0.15f}) {
    roof.Add(RoundedBox({x, kParapet / 2, middle}, {0.3f, kParapet, length}, 0.05f).Paint(0xEDE2F2));
  }
  for (const float z : {nearZ + 0.15f, farZ - 0.15f}) {
    // Each piece is 5 m long with its middle at x = 4.5 or -4.5, so it runs from 2 to 7 and leaves
    // a gap 4 m wide.
    for (const float x : {-kHalfWidth / 2 - 1, kHalfWidth / 2 + 1}) {
      roof.Add(RoundedBox({x, kParapet / 2, z}, {kHalfWidth - 2, kParapet, 0.3f}, 0.05f).Paint(0xEDE2F2));
    }
  }
  // The middle roof is laid out the other way round, with its tank at -x and its vents at +x.
  const float side = index == 1 ? -1.f : 1.f;
  roof.Add(WaterTank(), {side * 4.6f, 0, farZ - 3.2f});
  roof.Add(Vent(), {-side * 5, 0, middle - 2});
  roof.Add(Vent(), {-side * 5.2f, 0, middle + 1.5f}, {0, 90, 0});
  if (index == 0) roof.Add(StairHouse(), {-4.6f, 0, nearZ + 2.5f});
  if (index == 1) roof.Add(Antenna(), {4.8f, 0, middle + 3});
  if (index == 2) roof.Add(HeartSign(), {0, 0, farZ - 1.5f});
  // Lifts the finished roof to its height. The second has base -34.4 and height -1.6, so its foot
  // lands at -36, the street.
  return roof.Move({0, height, 0});
}

}  // namespace

Rooftops BuildRooftops(Object& parent) {
  Object& root = parent.AddChild("rooftops");
  root.Add<Lighting>(Light{.toSun = {-0.5f, 0.55f, 0.65f},
                           .sun = {0.34f, 0.24f, 0.12f},
                           .sky = {0.78f, 0.74f, 0.92f},
                           .haze = {1, 0.78f, 0.74f, 0.35f},
                           .hazeStart = 14,
                           .hazeEnd = 70,
                           .shadowDistance = 11});
  AddScenery(root, "city", City);
  AddOpenAir(root, "city sky", kDusk, 160).SetLocalPosition({0, kStreet - 0.2f, 30});

  // Behind the start screen: over the first roof's edge, along the roofs to the heart sign.
  AddVirtualCamera(root, "skyline view", {2.4f, 5, -9}, {0, 1.6f, 24}, 50);

  Rooftops set{root, {}};
  for (int index = 0; index < 3; ++index) {
    const std::string name = "roof " + std::to_string(index + 1);
    AddScenery(root, name, [index] { return Roof(index); });
    const auto [nearZ, farZ, height] = kRoofs[size_t(index)];
    // The box is 0.5 m thick and centred 0.25 m under the roof, so its top is level with the roof.
    // It ends where the roof does, which leaves the 5 m gaps open.
    Object& floor = root.AddChild(name + " floor", {0, height - 0.25f, (nearZ + farZ) / 2});
    AddBoxCollider(floor, {2 * kHalfWidth, 0.5f, farZ - nearZ});
    set.floors[size_t(index)] = floor;
  }
  return set;
}

}  // namespace vow
