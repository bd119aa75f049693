#pragma once

#include <functional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace vow {

/// Counts how many of a picture's watched texels differ from how they began. It is told of each changed area, and
/// looks only there, so a brush can ask for the count in every frame.
class ChangeCounter {
 public:
  /// Whether a texel, as it began and where it is, is watched.
  using Watch = std::function<bool(Texel start, glm::ivec2 at)>;

  /// Watches all of `start`'s texels unless told otherwise. A texel differs when a channel has moved by more than
  /// `tolerance`, out of 255.
  explicit ChangeCounter(const Bitmap& start, const Watch& watch = {}, int tolerance = 0);

  /// Looks again at `area` of the picture, which is `start` changed.
  void Update(const Bitmap& now, TexelRect area);

  int Count() const { return count_; }
  int Total() const { return total_; }
  /// From 0 to 1; 0 when nothing is watched.
  float Ratio() const { return total_ > 0 ? float(count_) / float(total_) : 0; }

 private:
  Bitmap start_;
  std::vector<std::uint8_t> watched_;  ///< 1 for each watched texel.
  std::vector<std::uint8_t> differs_;
  int tolerance_;
  int count_ = 0;
  int total_ = 0;
};

}  // namespace vow
