#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

/// Just married, and hopeless in front of a camera.
Partner PhotoGroom();
Partner PhotoBride();

}  // namespace vow::cast
