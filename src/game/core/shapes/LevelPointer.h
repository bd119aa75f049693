#pragma once

#include "engine/input/Input.h"

namespace vow {

/// The pointer, for a level that takes touches anywhere on the screen. While a panel has stopped time, a finger on
/// it is not playing.
inline PointerState LevelPointer() {
  PointerState pointer = Pointer();
  if (Time().delta == 0) pointer.down = pointer.held = false;
  return pointer;
}

}  // namespace vow
