#pragma once

#include <vector>

#include "content/cast/Wardrobe.h"

// What the date closet sells: looks of the everyday closet, by their index there, at prices of their own.
namespace vow::cast {

struct DateLook {
  int index = 0;  ///< In Hairdos() or Costumes().
  Cost cost;
};

const std::vector<DateLook>& DateHairdos();
const std::vector<DateLook>& DateCostumes();

/// The cat's ideas, a pair each: the first of a pair is free, the second for a ticket or a video.
const std::vector<std::pair<int, int>>& CatHairIdeas();
const std::vector<std::pair<int, int>>& CatDressIdeas();

}  // namespace vow::cast
