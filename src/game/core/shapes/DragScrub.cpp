/*
 * Compares the pointer with its place in the last frame and reports movement along one wanted
 * axis.
 */
#include "game/core/shapes/DragScrub.h"

namespace vow {
namespace {

float Along(Vec2 motion, DragWay way) {
  switch (way) {
    case DragWay::Up:
      return motion.y;
    case DragWay::Down:
      return -motion.y;
    case DragWay::Left:
      return -motion.x;
    case DragWay::Right:
      return motion.x;
  }
  return 0;
}

}  // namespace

bool DragScrub::Update(const PointerState& pointer, DragWay way) {
  // A new press may land far from the last known place, and that jump must not count as movement.
  if (pointer.down || !last_) {
    moving_ = false;
  } else if (pointer.held) {
    moving_ = Along(pointer.position - *last_, way) > 0;
  }
  if (pointer.up || !pointer.held) moving_ = false;
  last_ = pointer.position;
  return moving_;
}

}  // namespace vow
