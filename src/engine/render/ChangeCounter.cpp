/*
 * Keeps a copy of the starting picture and a mark for each differing texel, so an update adjusts
 * the running count instead of recounting. Changes outside the given area stay unnoticed until an
 * update covers them.
 */
#include "engine/render/ChangeCounter.h"

#include <cstdlib>

namespace vow {

ChangeCounter::ChangeCounter(const Bitmap& start, const Watch& watch, int tolerance)
    : start_(start),
      watched_(start.texels.size(), 1),
      differs_(start.texels.size(), 0),
      tolerance_(std::max(tolerance, 0)) {
  // Without a watch function the loop is skipped and the initial ones stay, so everything is
  // watched.
  for (int y = 0; y < start.size.y && watch; ++y) {
    for (int x = 0; x < start.size.x; ++x) watched_[std::size_t(y) * start.size.x + x] = watch(start.At(x, y), {x, y});
  }
  for (const std::uint8_t watched : watched_) total_ += watched;
}

void ChangeCounter::Update(const Bitmap& now, TexelRect area) {
  if (now.size != start_.size) return;
  // Clipping lets a brush's area hang over the picture's edge.
  area = {glm::max(area.min, 0), glm::min(area.max, start_.size)};
  const auto apart = [this](Texel a, Texel b) {
    return std::abs(a.r - b.r) > tolerance_ || std::abs(a.g - b.g) > tolerance_ || std::abs(a.b - b.b) > tolerance_ ||
           std::abs(a.a - b.a) > tolerance_;
  };
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x) {
      const std::size_t index = std::size_t(y) * start_.size.x + x;
      if (!watched_[index]) continue;
      const std::uint8_t differs = apart(now.texels[index], start_.texels[index]);
      // Adds 1 for a new difference, takes 1 away for a restored texel, and otherwise adds 0.
      count_ += int(differs) - int(differs_[index]);
      differs_[index] = differs;
    }
  }
}

}  // namespace vow
