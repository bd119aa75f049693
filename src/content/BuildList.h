#pragma once

#include "engine/scene/Scene.h"

namespace vow {

/// The game's scenes. Saves hold their indices, so those never change.
BuildList TheBuildList();

/// False for an ordinary day.
bool HasOwnScene(int index);

/// The days that have no level of their own.
std::vector<int> OrdinaryDays();

}  // namespace vow
