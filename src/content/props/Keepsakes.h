#pragma once

#include "content/kit/modelling/Shape.h"
#include "content/kit/painting/Palette.h"

// Props are life-size, stand on the origin and show their front to -z, unless they say otherwise.
namespace vow::props {

/// Plump, of radius 1 around the origin.
Shape Heart(Color color = 0xFF3D74);
/// Faceted, of radius 1 around the origin.
Shape Star(Color color = palette::kGold);
/// Cut like a diamond, of radius 1 around the origin, with its table up.
Shape Gem(Color color = 0xBFF0FF);
/// A tied ribbon, 2 wide, with its knot at the origin.
Shape Bow(Color color = palette::kPink);
/// On edge, of radius 0.1 around the origin.
Shape Ring(Color stone = 0xBFF0FF);
/// On edge, of radius 0.2 around the origin.
Shape Coin();
Shape GiftBox(Color paper = palette::kLilac, Color ribbon = palette::kGold);
Shape Cake();
Shape Candle(float height = 0.16f);
/// With its knot at the origin.
Shape Balloon(Color color = palette::kRose);
/// A bunch tied to a weight on the floor.
Shape Balloons();

}  // namespace vow::props
