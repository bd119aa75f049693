#pragma once

#include <string>

#include "player/Player.h"

namespace vow {

/// In an escape: waits until `guard` is seen coming up to `post`, the pad at the end of his beat farthest from the
/// walker. He turns there, and walks the whole beat back before his light can reach her side again.
void WaitForHisBack(Player& player, const std::string& guard, const std::string& post);

}  // namespace vow
