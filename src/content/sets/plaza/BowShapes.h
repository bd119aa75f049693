#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow {

/// The bow's two limbs curve from the grip at the origin to tips this far up and down, bent toward +z.
inline constexpr float kBowTip = 0.42f;
inline constexpr float kBowBend = 0.12f;

Shape BowLimbs();
/// The string, straight from tip to tip, or drawn back by `draw` metres at the nock.
Shape BowString(float draw);
/// An arrow along +x, its heart at the front and its feathers at the back; 0.8 m.
Shape LoveArrowShape();
/// The paving of the square, a fountain in its middle, benches and planting round it.
Shape Square();

}  // namespace vow
