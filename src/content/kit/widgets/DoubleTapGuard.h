#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// For buttons that one tap brings up under the finger: for a moment after `element` is shown, touches pass through
/// it, so that the second half of a double tap answers nothing.
void GuardAgainstDoubleTap(Object& element);

}  // namespace vow
