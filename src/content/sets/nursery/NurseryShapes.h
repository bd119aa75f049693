#pragma once

#include "content/kit/modelling/Shape.h"

// The hospital nursery: cots in a row along x, each facing -z.
namespace vow::nursery {

inline constexpr float kCotGap = 0.98f;    ///< Between the cots' middles.
inline constexpr float kMattress = 0.72f;  ///< The height that a baby sits at.
inline constexpr float kBackWall = 1.2f;

/// A cot on wheels with a name card, standing on the origin.
Shape Cot(Color blanket);
/// The nursery's walls' trimmings, its window onto the corridor and its toys.
Shape NurseryFittings();

}  // namespace vow::nursery
