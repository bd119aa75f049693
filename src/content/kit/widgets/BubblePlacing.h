#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace vow {

/// What decides where a speech bubble goes, in screen units.
struct BubbleSetting {
  Vec2 size{0};
  Rect room;  ///< It never leaves this.
  Rect head;  ///< The speaker's.
  std::vector<Rect> obstacles;
};

inline constexpr float kBubbleTailLength = 62;

/// The middle of the bubble at one of the spots around the head.
Vec2 BubbleSpot(const BubbleSetting& setting, int spot);

/// The spot that covers least and is nearest to just above the head. `current` (-1 for none) is kept unless another
/// is clearly better.
int BestBubbleSpot(const BubbleSetting& setting, int current);

}  // namespace vow
