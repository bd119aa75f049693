#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace vow {

/// The thing in the world under the level's pointer, if it carries `tag`: for a tap or a rub on a card, a cell or a
/// lever. Nothing while the press belongs to a control, or while time is stopped (see LevelPointer).
Ref<Object> PointedAt(std::string_view tag);

}  // namespace vow
