#pragma once

#include "walkthroughs/Way.h"

namespace vow {

/// The way that opens the minigame of `scene` by its title in the menu, on a later day, and plays it. It must come
/// back to that day with the player's progress as it was. `dayScene` is that day, where it is not the next scene
/// (the dating scene lies between).
Way DirectPlayWay(int scene, const std::string& title, const Step& play, int dayScene = 0);

}  // namespace vow
