#pragma once

#include <string>
#include <vector>

#include "content/kit/figure/Person.h"
#include "content/sets/restaurant/Restaurant.h"

namespace vow {

struct Day;
class Maid_PlayerManager;

/// Who comes to a table, and how long they bear waiting for it.
struct TableGuests {
  Person man, woman;
  float spawnTime = 14;     ///< The longest wait, in seconds, before they come back.
  bool comeAtOnce = false;  ///< Walks in as the shift starts, rather than after a wait.
};

struct ShiftLook {
  float seconds = 100;         ///< The shift's length.
  float patience = 20;         ///< Seconds that a couple waits for its meal.
  float eating = 5;            ///< Seconds that it eats.
  std::string welcome, howTo;  ///< The chef's two lines of the opening lesson.
  std::string steerCaption;
  std::vector<TableGuests> guests;  ///< One couple a table, in the tables' order.
};

/// The shift in the restaurant: the maid with her stick and her holds, the kitchen's two stations and the chef, the
/// tables with their couples, the countdown and the unhappy faces. Returns the shift's manager, on the maid.
Maid_PlayerManager& AddRestaurantShift(const Day& day, const Restaurant& restaurant, const ShiftLook& look);

}  // namespace vow
