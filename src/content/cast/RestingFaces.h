/*
 * Resting expressions to give to faces; each sets only the fields that make its mood, and the rest
 * keep Expression's defaults, so changing a default alters them all.
 */
#pragma once

#include "content/kit/figure/Expression.h"

namespace vow::cast {

inline constexpr Expression kGentle{.lid = 0.14f, .browTilt = -0.03f, .browLift = 0.03f};
inline constexpr Expression kShy{.browTilt = -0.06f, .blush = 0.4f};
inline constexpr Expression kSly{.lid = 0.28f, .slope = 0.15f, .browTilt = 0.03f, .mouth = Mouth::Smirk};
inline constexpr Expression kBored{.lid = 0.42f, .browLift = -0.03f, .mouth = Mouth::Flat};
inline constexpr Expression kCross{.lid = 0.14f, .slope = 0.3f, .browTilt = 0.06f, .mouth = Mouth::Frown};

}  // namespace vow::cast
