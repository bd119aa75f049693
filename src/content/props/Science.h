#pragma once

#include "content/kit/modelling/Shape.h"
#include "content/kit/painting/Palette.h"

// Props are life-size, stand on the origin and show their front to -z, unless they say otherwise.
namespace vow::props {

Shape ConicalFlask(Color potion = 0x7BE86A);
Shape RoundFlask(Color potion = palette::kRose);
Shape TestTubes();
/// A round gauge of radius 1 around the origin. Its needle leans `needle` degrees to the left.
Shape Dial(float needle = -35);
/// A pillar of copper rings under a ball, whose centre is `kCoilHeight` up.
Shape SparkCoil();
inline constexpr float kCoilHeight = 0.75f;

/// A ray gun that reads hearts, in the hand's size. Unlike other props it aims along +z, from its muzzle at
/// `kMuzzle`, and shows its back, with room for a small screen at `kGunScreen`, to -z.
Shape LoveGun();
inline constexpr Vec3 kMuzzle{0, 0.05f, 0.2f};
inline constexpr Vec3 kGunScreen{0, 0.085f, -0.081f};
/// A magnifying glass, its glass of radius `kGlassRadius` at the origin, facing -z, and its handle hanging below.
Shape MagnifyingGlass();
inline constexpr float kGlassRadius = 0.05f;

/// Its ray, a metre long from the origin along +z, and fading.
Shape LoveRay();
inline constexpr Color kLoveRayPink = 0xFF6FA8;

}  // namespace vow::props
