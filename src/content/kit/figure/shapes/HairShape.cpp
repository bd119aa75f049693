#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/figure/shapes/Hairdo.h"
#include "content/kit/modelling/Modelling.h"

namespace vow {
namespace {

void CutShort(HairClay& hair, HairStyle style) {
  hair.Cap();
  hair.Sideburns();
  switch (style) {
    case HairStyle::Quiff:
      hair.Lock({{36, 44, 0.93, 0.1},
                 {12, 43, 1.02, 0.19},
                 {-22, 41, 1.04, 0.2},
                 {-50, 35, 1.04, 0.14},
                 {-68, 36, 1.18, 0.04}});
      hair.Lock({{40, 50, 0.93, 0.1},
                 {18, 55, 1.1, 0.21},
                 {-22, 55, 1.15, 0.22},
                 {-54, 49, 1.15, 0.15},
                 {-70, 51, 1.32, 0.04}});
      hair.Lock({{52, 57, 0.93, 0.1},
                 {35, 69, 1.08, 0.2},
                 {-35, 73, 1.13, 0.21},
                 {-82, 60, 1.1, 0.16},
                 {-98, 55, 1.22, 0.04}});
      hair.Lock({{80, 62, 0.93, 0.1}, {110, 78, 1, 0.19}, {200, 76, 1.02, 0.2}, {238, 50, 1, 0.12}});
      hair.Lock({{44, 44, 0.93, 0.09}, {64, 37, 0.98, 0.16}, {92, 24, 0.98, 0.15}, {120, 12, 0.95, 0.08}});
      hair.Lock({{54, 54, 0.93, 0.09}, {78, 48, 0.99, 0.16}, {110, 36, 0.98, 0.15}, {135, 22, 0.95, 0.08}});
      hair.Lock({{-60, 40, 0.93, 0.12}, {-85, 32, 0.98, 0.17}, {-120, 16, 0.96, 0.1}});
      break;
    case HairStyle::Slick:
      hair.SweptBack(1.2f);
      break;
    case HairStyle::Topknot:
      hair.SweptBack(0.95f);
      hair.Bun({0, 1.28, -0.45}, 0.68f);
      break;
    case HairStyle::Spiky:
      for (float lock = -2; lock <= 2; ++lock) {
        const float length = 1.5f - std::abs(lock) * 0.06f;
        hair.Lock({{lock * 24, 40, 0.88, 0.17}, {lock * 26, 47, 1.1, 0.19}, {lock * 30 - 10, 50, length, 0.035}});
        hair.Lock({{lock * 48, 64, 0.85, 0.22}, {lock * 50, 67, 1.12, 0.2}, {lock * 52 - 20, 68, length, 0.035}});
        hair.Lock(
            {{180 + lock * 40, 36, 0.85, 0.24}, {180 + lock * 42, 38, 1.14, 0.18}, {180 + lock * 44, 44, 1.45, 0.035}});
      }
      hair.Lock({{-8, 46, 1, 0.1}, {8, 35, 1.02, 0.085}, {3, 25, 0.99, 0.055}, {-7, 27, 0.99, 0.03}});
      break;
    case HairStyle::Crop:
      for (float lock = -3; lock <= 3; ++lock) {
        hair.Lock({{lock * 22, 74, 0.95, 0.16}, {lock * 19, 54, 0.96, 0.16}, {lock * 17 + 3, 40, 0.99, 0.06}});
      }
      return;
    case HairStyle::Parted:
      hair.Parting(30);
      break;
    case HairStyle::Mop:
      hair.Bangs(12, 0.04f);
      for (float side : kBothSides) {
        for (float around : {75.f, 108.f}) {
          hair.Lock({{side * around, 74, 1, 0.14},
                     {side * around, 42, 1.05, 0.21},
                     {side * around, 14, 1.08, 0.16},
                     {side * around, 2, 1.26, 0.04}});
        }
      }
      hair.Lock({{170, 74, 1, 0.12}, {120, 84, 1.28, 0.09}, {70, 74, 1.42, 0.035}});
      hair.Nape(0.16f);
      return;
    case HairStyle::Pompadour:
      for (float lock = -2; lock <= 2; ++lock) {
        const float x = lock * 0.24f, drop = lock * lock * 0.045f;
        hair.clay.Curve({{x * 0.8f, 0.62, 0.68, 0.1},
                         {x * 0.9f, 0.92f - drop, 0.92f - drop, 0.24},
                         {x, 1.22f - drop, 0.55, 0.26},
                         {x * 1.1f, 1.08f - drop, -0.15, 0.2},
                         {x, 0.7f - drop, -0.8, 0.12}},
                        0.04f);
      }
      break;
    case HairStyle::Pixie:
      hair.Bangs(-24, 0.04f);
      for (float side : kBothSides) {
        hair.Lock({{side * 70, 70, 1, 0.16},
                   {side * 80, 36, 1.02, 0.2},
                   {side * 74, 0, 1.02, 0.11},
                   {side * 62, -24, 1, 0.035}});
      }
      hair.Nape(0.1f);
      return;
    default:
      break;
  }
  hair.Nape();
}

void CutLoose(HairClay& hair, HairStyle style) {
  hair.Cap(1.04f);
  hair.clay.Egg({0.98, -0.18, 0.02}, {0.23, 0.42, 0.24}).Mirror();  // Over the ears.
  switch (style) {
    case HairStyle::Bob:
      hair.Parting(-20);
      hair.Curtain(10, 74, {{0.8, 0.5, 0.2}, {0.98, -0.05, 0.22}, {0.98, -0.52, 0.23}, {0.76, -0.84, 0.08}});
      break;
    case HairStyle::Flip:
      hair.Bangs(18);
      hair.Curtain(10, 76,
                   {{0.8, 0.55, 0.2}, {0.98, 0, 0.21}, {0.96, -0.55, 0.19}, {1.2, -0.8, 0.16}, {1.45, -0.55, 0.05}});
      break;
    case HairStyle::Long:
      hair.Parting(16);
      hair.Curtain(
          9, 84, {{0.85, 0.35, 0.22}, {0.95, -0.3, 0.25}, {0.87, -0.85, 0.23}, {0.96, -1.3, 0.18}, {0.88, -1.7, 0.05}});
      break;
    case HairStyle::Wavy:
      hair.Parting(-26);
      hair.Curtain(8, 86,
                   {{0.85, 0.45, 0.22},
                    {1.12, -0.05, 0.27},
                    {0.98, -0.5, 0.25},
                    {1.26, -0.92, 0.28},
                    {1.04, -1.35, 0.23},
                    {1.26, -1.72, 0.16},
                    {1.12, -2, 0.05}});
      break;
    case HairStyle::Blunt:
      hair.Bangs(0, 0.12f);
      hair.Curtain(9, 100, {{0.82, 0.5, 0.2}, {0.96, -0.2, 0.21}, {0.94, -1.1, 0.2}, {0.9, -2.05, 0.18}});
      hair.clay.Curve({{0.72, 0.62, 0.3, 0.16}, {0.94, 0, 0.34, 0.16}, {0.92, -0.72, 0.36, 0.14}}, 0.04f, 6).Mirror();
      break;
    case HairStyle::Locs:
      hair.Parting(1);
      hair.Curtain(
          13, 68,
          {{0.55, 0.9, 0.11}, {1.02, 0.45, 0.125}, {1.15, -0.2, 0.125}, {1.14, -0.75, 0.12}, {1.18, -1.12, 0.1}});
      for (float side : kBothSides) {
        hair.ribbons.Add(Torus(0.115f, 0.05f, 10, 5).Paint(kGold, 0.8f), {side * 1.07f, -0.85, 0.38});
      }
      break;
    default:  // Ringlets
      hair.Parting(1);
      for (float degrees : {80.f, 120.f, 160.f}) {
        for (float coil = 0; coil < 5; ++coil) {
          const float size = 0.31f - coil * 0.03f;
          hair.clay.Egg(Around(degrees / 360, 1.08f, -0.05f - coil * 0.27f), {size, 0.17, size}, 0.03f, {0, 0, 18})
              .Mirror();
        }
      }
  }
}

void TieUp(HairClay& hair, HairStyle style) {
  Clay& clay = hair.clay;
  hair.Cap(1.03f);
  hair.Gathered(40);
  const auto wisps = [&] {
    for (float side : kBothSides) {
      hair.Lock({{side * 55, 50, 0.95, 0.15},
                 {side * 68, 18, 0.99, 0.15},
                 {side * 70, -14, 1, 0.1},
                 {side * 64, -34, 1.02, 0.035}});
    }
  };
  switch (style) {
    case HairStyle::Updo:
      hair.Parting(-14);
      hair.Bun({0, 1.12, -0.42}, 1);
      clay.Curve({{0.93, 0.05, 0.3, 0.1},
                  {1.02, -0.3, 0.33, 0.105},
                  {0.9, -0.58, 0.36, 0.095},
                  {0.99, -0.82, 0.36, 0.075},
                  {0.88, -1.02, 0.38, 0.035}},
                 0.03f)
          .Mirror();
      break;
    case HairStyle::Pigtails:
      hair.Bangs();
      wisps();
      for (float lock = 0; lock < 3; ++lock) {
        const float z = -0.35f + lock * 0.16f, out = lock == 1 ? 0.14f : 0;
        clay.Curve({{0.92, 0.5, -0.2, 0.1},
                    {1.3f + out / 2, 0.5, z, 0.18},
                    {1.4f + out, -0.1, z, 0.22},
                    {1.26f + out, -0.65, z, 0.15},
                    {1.39f + out, -1.05f + out, z, 0.035}},
                   0.03f)
            .Mirror();
      }
      for (float side : kBothSides) hair.Tie({side * 1.05f, 0.55, -0.2}, {side, 0.4, 0}, 0.18f);
      break;
    case HairStyle::Ponytail:
      hair.Parting(24);
      for (float lock = -1; lock <= 1; ++lock) {
        const float x = lock * 0.17f;
        clay.Curve({{0.1, 0.95, -0.5, 0.12},
                    {0.3f + x, 1.42, -0.8, 0.22},
                    {0.75f + x, 1.05, -1.2f + x, 0.28},
                    {0.95f + x, 0.1, -1.1f + x, 0.24},
                    {1.15f + x * 1.5f, -0.75f + x, -0.95, 0.04}},
                   0.03f, 12);
      }
      hair.Tie({0.15, 1.14, -0.6}, {0.3, 1, -0.6}, 0.23f);
      break;
    case HairStyle::Braid:
      hair.Parting(-28);
      hair.Plait({{0.8, -0.2, -0.3, 0.3}, {0.92, -0.75, 0.12, 0.25}, {0.72, -1.25, 0.5, 0.21}, {0.6, -1.75, 0.6, 0.15}},
                 8);
      break;
    case HairStyle::Plaits:
      hair.Bangs();
      wisps();
      for (float side : kBothSides) {
        hair.Plait(
            {{side * 0.92f, -0.15, -0.25, 0.22}, {side * 1.12f, -0.7, -0.05, 0.19}, {side * 1.16f, -1.25, 0.1, 0.15}},
            6);
      }
      break;
    case HairStyle::Buns:
      hair.Bangs(-8);
      wisps();
      for (float side : kBothSides) hair.Bun({side * 0.86f, 0.98, -0.15}, 0.85f);
      break;
    default:  // Beehive
      hair.Parting(22);
      for (float tier = 0; tier < 4; ++tier) {
        const float size = 0.88f - tier * tier * 0.05f;
        clay.Egg({0, 0.9f + tier * 0.28f, -0.2f - tier * 0.04f}, {size, 0.3, size}, 0.04f, {0, 0, 9});
      }
  }
}

HairClay Style(HairStyle style) {
  HairClay hair;
  switch (style) {
    case HairStyle::Horseshoe:
      for (float side : kBothSides) {
        for (float row : {0.f, 12.f, 24.f}) {
          hair.Lock({{side * 68, 6 + row, 0.95, 0.08},
                     {side * 90, 8 + row, 1, 0.17},
                     {side * 130, row - 10, 0.96, 0.17},
                     {side * 180, row - 20, 0.9, 0.15}});
        }
      }
      break;
    case HairStyle::Curl:
      hair.clay.Curve({{0, 0.85, 0.3, 0.12},
                       {-0.1, 1.1, 0.34, 0.1},
                       {0.04, 1.3, 0.34, 0.08},
                       {0.22, 1.2, 0.34, 0.06},
                       {0.12, 1.1, 0.34, 0.035}});
      break;
    case HairStyle::Mohawk:
      for (float elevation = 42; elevation < 200; elevation += 22) {
        hair.Lock({{0, elevation, 0.85, 0.26}, {0, elevation + 2, 1.2, 0.2}, {0, elevation + 10, 1.62, 0.04}});
      }
      break;
    case HairStyle::Curly:
      hair.Cap();
      hair.Curls(52, {0, 0, -0.03}, 1.02f, 0.27f);
      break;
    case HairStyle::Afro:
      hair.clay.Ball({0, 0.4, -0.2}, 1.3f);
      hair.Curls(44, {0, 0.36, -0.2}, 1.12f, 0.4f);
      hair.clay.Egg({0, -0.25, 0.7}, {0.98, 0.88, 1}, 0.2f).Carve();
      break;
    case HairStyle::Bob:
    case HairStyle::Flip:
    case HairStyle::Long:
    case HairStyle::Wavy:
    case HairStyle::Blunt:
    case HairStyle::Locs:
    case HairStyle::Ringlets:
      CutLoose(hair, style);
      break;
    case HairStyle::Updo:
    case HairStyle::Pigtails:
    case HairStyle::Ponytail:
    case HairStyle::Braid:
    case HairStyle::Plaits:
    case HairStyle::Buns:
    case HairStyle::Beehive:
      TieUp(hair, style);
      break;
    default:
      CutShort(hair, style);
  }
  return hair;
}

}  // namespace

Shape HairShape(HairStyle style, bool underHat) {
  if (style == HairStyle::Bald) return {};
  HairClay hair = Style(style);
  const Clay skull = Skull();
  const Field pressed = [&](Vec3 point) {
    const float aboveBrim = std::min(point.y - 0.41f - point.z * 0.15f, glm::length(point) - 0.9f);
    return SmoothMax(hair.clay(point), aboveBrim, 0.1f);
  };
  const Field field = underHat ? pressed : Field(std::cref(hair.clay));
  const int budget = IsCoarse() ? 640 : 3600;
  Shape shape = MeshField(field, hair.clay.Low(), hair.clay.High(), 0.04f, IsCoarse() ? 1 : 0.3f, budget);
  shape.Remove([&](Vec3 centre) { return skull(centre) < -0.12f; });
  BakeOcclusion(
      shape, [&](Vec3 point) { return std::min(field(point), skull(point)); }, 0.2f);
  shape.Gradient({0, -0.6, 0}, Color(0.8f, 0.78f, 0.8f), {0, 1.1, 0}, kWhite).Gloss(0.5f).Glow(0.1f);
  if (underHat) hair.ribbons.Remove([](Vec3 centre) { return centre.y > 0.3f; });
  return shape.Add(hair.ribbons.Slot(1));
}

}  // namespace vow
