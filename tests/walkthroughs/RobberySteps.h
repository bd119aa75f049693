#pragma once

#include <array>
#include <string_view>

#include "player/Player.h"

// The steps that the two robberies share.
namespace vow {

/// From Play to the gate: the victim's plea, and the gate half a second after it.
void ReachTheRobberyGate(Player& player, std::string_view plea);

/// The room comes into view, and `afterStart` + 2.5 s after the search begins the scanner, which stays put for its
/// first two seconds; then it is held over each of the two hidden things, seen in it, until each is found.
void XRayTheFlat(Player& player, float afterStart, const std::array<std::string_view, 2>& loot);

/// Moves the lens until its glass, not the fingertip, is over the thing.
void CoverWithTheGlass(Player& player, std::string_view thing);

}  // namespace vow
