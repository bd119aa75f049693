#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace vow {

namespace rooftops {

/// The three roofs lie one after another along +z, each a little higher or lower, with a gap to jump between each.
struct RoofPlan {
  float nearZ, farZ;
  float height;
};
inline constexpr float kHalfWidth = 7;
inline constexpr std::array<RoofPlan, 3> kRoofs{{{-5, 14, 0}, {19, 35, -1.6f}, {40, 58, 0.9f}}};

}  // namespace rooftops

/// Three flat roofs over a city at sundown, with their tanks, vents and signs, and a floor to aim at on each.
struct Rooftops {
  Object& root;
  std::array<Ref<Object>, 3> floors;  ///< Colliders, for taps on the roof.
};

Rooftops BuildRooftops(Object& parent);

}  // namespace vow
