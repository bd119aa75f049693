#pragma once

#include "engine/scene/Object.h"

namespace vow {

inline constexpr float kGloveSize = 240;

/// The pointing hand of every hint, standing still with its fingertip on the middle of `parent`.
Object& AddGlove(Object& parent);

}  // namespace vow
