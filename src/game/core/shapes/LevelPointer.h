#pragma once

#include "engine/input/Input.h"

namespace vow {

/// The pointer, for a level that takes touches anywhere on the screen. A press that began over a button or a panel,
/// or while a panel had stopped time, is not playing: the level sees neither its press, its hold nor its release.
/// Nor does it see a finger while time is stopped. A level reads this instead of testing Time().delta by hand.
inline PointerState LevelPointer() {
  PointerState pointer = Pointer();
  if (pointer.claimed || Time().delta == 0) pointer.down = pointer.held = pointer.up = false;
  return pointer;
}

/// The same for a level steered by a floating stick, whose thumb also plays: a press that began on the stick counts
/// as the level's own, one on another button or panel does not. Returns whether the press counts.
bool PressIsPlay(const PointerState& pointer);

}  // namespace vow
