#pragma once

#include "content/screens/Day.h"

namespace vow {

/// The witch's potion room, far from the hall, with the brewing and its ending.
struct PotionRoom {
  Object& root;      ///< The room itself, always there.
  Object& minigame;  ///< Hidden: showing it starts the brewing.
  Object& after;     ///< Hidden: the ending, beside the brewing.
};

/// The room and the brewing under `level`; `rightPotion` of the shelf's four is the one that breaks the spell.
PotionRoom AddPotionRoom(const Day& day, int rightPotion);

/// The shelf's potions, as their labels read.
inline constexpr const char* kPotionNames[] = {"moon potion", "fire potion", "toadstool potion", "star potion"};

}  // namespace vow
