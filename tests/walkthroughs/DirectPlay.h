#pragma once

#include "walkthroughs/Way.h"

namespace vow {

/// The way that opens the minigame of `scene` by its title in the menu, on a later day, and plays it. It must come
/// back to that day with the player's progress as it was.
Way DirectPlayWay(int scene, const std::string& title, const Step& play);

}  // namespace vow
