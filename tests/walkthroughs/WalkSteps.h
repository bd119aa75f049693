#pragma once

#include "player/Player.h"

// What a player does on a walk through the park.
namespace vow::walk_steps {

/// Seconds in which the pace gauge shrinks away as she halts.
inline constexpr float kGaugeLeaves = 0.25f;

enum class Pace { Jog, Stroll };

/// Goes on until the next stop takes the gauge away, and returns the seconds that it took.
float GoOn(Player& player, Pace pace);

/// Goes on to the doors, and checks that the walk ends when the hall comes.
void ReachHall(Player& player, Pace pace);

}  // namespace vow::walk_steps
