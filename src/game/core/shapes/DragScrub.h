#pragma once

#include "engine/input/Input.h"

namespace vow {

enum class DragWay { Up, Down, Left, Right };

/// Whether the finger moved the wanted way since the last frame, for a clip that plays only while it does. A finger
/// that stands still, or goes back, does not count.
class DragScrub {
 public:
  /// Reads this frame's pointer, and returns whether it moved the wanted way.
  bool Update(const PointerState& pointer, DragWay way);
  bool IsMoving() const { return moving_; }
  /// Forgets the last place, so that the next frame compares with itself.
  void Reset() {
    last_.reset();
    moving_ = false;
  }

 private:
  std::optional<Vec2> last_;  ///< Empty until the first frame that is read, so a finger already down does not count.
  bool moving_ = false;
};

}  // namespace vow
