#include "walkthroughs/Stealth.h"

#include <cmath>
#include <utility>

namespace vow {

void WaitForHisBack(Player& player, const std::string& guard, const std::string& post) {
  constexpr float kNear = 90;  // Screen units, about half a metre at the walks' distance.
  float last = 1e9f;
  player.WaitUntil(
      [&] {
        const float gap = std::abs(player.PlaceOf(guard).x - player.PlaceOf(post).x);
        const bool closing = gap < std::exchange(last, gap);
        return closing && gap < kNear;
      },
      guard + " at the far end of his beat");
}

}  // namespace vow
