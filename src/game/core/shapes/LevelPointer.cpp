/*
 * Counts a press as play only while game time runs, and only if it is unclaimed or lies over a
 * Joystick.
 */
#include "game/core/shapes/LevelPointer.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"

namespace vow {

bool PressIsPlay(const PointerState& pointer) {
  if (Time().delta == 0) return false;
  return !pointer.claimed || dynamic_cast<const Joystick*>(TheUi().ControlAt(pointer.position));
}

}  // namespace vow
