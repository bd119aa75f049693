#pragma once

#include "content/kit/figure/Figure.h"

namespace vow {

/// The officiant, in what the player has chosen for her.
Figure BuildHeroine(Object& parent, Vec3 position = {}, float yaw = 0);

}  // namespace vow
