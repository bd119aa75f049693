#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// The aliens' landing deck, seen along -z: the walk starts at the origin and the rocket stands at `rocket`, with
/// the stars scrolling past behind. Solid rails keep the walker on the deck.
struct SpaceBase {
  Object& root;
  Object& rocket;  ///< Its hatch faces the walk.
  Object& finish;  ///< The trigger at the foot of the ramp, tagged "Finish".
};

SpaceBase BuildSpaceBase(Object& parent);

/// Where the deck ends toward the rocket, and its half width.
inline constexpr float kDeckFar = -16, kDeckHalfWidth = 3;

}  // namespace vow
