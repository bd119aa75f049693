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

}  // namespace vow::props
