#pragma once

#include "content/kit/modelling/Shape.h"

// What a room needs to look like a show on television.
namespace vow::props {

/// A tall light on a stand, its lamp facing -z and tipped down.
Shape Spotlight();
/// A dark board in a ring of bulbs, around the origin and facing -z, with `symbol` in lights on it.
Shape MarqueeSign(const Shape& symbol, Vec2 size = {0.7f, 0.9f}, Color bulbs = 0xFF6FA0);

}  // namespace vow::props
