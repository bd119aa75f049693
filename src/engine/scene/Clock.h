#pragma once

#include <cstdint>

namespace vow {

/// Real seconds in a frame on every display, and game seconds in a physics step.
inline constexpr float kFrameSeconds = 1.f / 60;

struct Clock {
  float scale = 1;  ///< Game seconds per real second, from the next frame on.
  /// Something covers the game: whatever the scale, no game time passes, and OnUpdate and collider touches rest.
  bool frozen = false;
  float delta = 0;         ///< Game seconds in this frame.
  double now = 0;          ///< Game seconds since the start.
  double realNow = 0;      ///< Seconds since the start, whatever the scale.
  std::int64_t frame = 0;  ///< Frames begun so far.
};

}  // namespace vow
