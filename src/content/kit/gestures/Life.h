#pragma once

#include <cstdint>

#include "content/kit/gestures/Pose.h"

namespace vow {

/// Adds breathing, a shifting of weight, glances, blinks and the talking mouth. Figures with different seeds are out
/// of step with each other.
void AddLife(Pose& pose, float seconds, std::uint32_t seed);

}  // namespace vow
