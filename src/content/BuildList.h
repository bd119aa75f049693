#pragma once

#include "engine/scene/Scene.h"

namespace vow {

/// The game's scenes. Saves hold their indices, so those never change.
BuildList TheBuildList();

/// False for an ordinary day.
bool HasOwnScene(int index);

}  // namespace vow
