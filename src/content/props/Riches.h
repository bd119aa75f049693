#pragma once

#include "content/kit/modelling/Shape.h"

// Props are life-size, stand on the origin and show their front to -z, unless they say otherwise.
namespace vow::props {

/// Open, with the loot sticking out.
Shape SwagSack();
Shape Candlestick();
/// Stacks of small change, for a desk.
Shape CoinStacks();
/// Knee-high, with gems.
Shape GoldHeap();
/// Its board, for the cards, is in the plane z = 0 from 1.85 to 2.55 metres up.
Shape LotteryStall();

/// Open, and full of gold.
Shape Briefcase();

}  // namespace vow::props
