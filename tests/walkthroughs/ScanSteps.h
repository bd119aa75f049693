#pragma once

#include <string>

#include "player/Player.h"

namespace vow {

/// Who the love scan reads: the women's names, left then right, and what each heart reads in the end.
struct ScannedPair {
  std::string left, right;
  int leftLove = 0, rightLove = 0;
};

/// Once the scan's button is pressed: reads the left woman a while, looks away and back, fills her, then the right
/// one, and waits for the choice between them.
void ScanBothHearts(Player& player, const ScannedPair& pair);

/// From the press on a name to the win panel, or to the fail panel for the right one.
inline constexpr float kMarryTheLeftSeconds = 2 + 2.5f + 0.5f + 0.2f + 4.2f + 1;
inline constexpr float kMarryTheRightSeconds = 2 + 2.5f + 0.5f + 0.2f + 3.5f + 1;

}  // namespace vow
