#include "content/cast/DateWardrobe.h"

namespace vow::cast {

// The first of each is the look that a date begins in when nothing has been chosen.

const std::vector<DateLook>& DateHairdos() {
  static const std::vector<DateLook> looks{{0},        {1, {60}},      {3, {90}},   {2, kForVideo}, {6, {120}},
                                           {4, {150}}, {5, kForVideo}, {13, {200}}, {10, {180}}};
  return looks;
}

const std::vector<DateLook>& DateCostumes() {
  static const std::vector<DateLook> looks{{0},         {3, {80}},      {1, {100}},  {7, {160}},     {2, kForVideo},
                                           {10, {140}}, {6, kForVideo}, {13, {250}}, {12, kForVideo}};
  return looks;
}

const std::vector<std::pair<int, int>>& CatHairIdeas() {
  static const std::vector<std::pair<int, int>> ideas{{1, 2}, {3, 5}, {6, 8}, {16, 11}};
  return ideas;
}

const std::vector<std::pair<int, int>>& CatDressIdeas() {
  static const std::vector<std::pair<int, int>> ideas{{3, 6}, {1, 2}, {10, 12}, {7, 13}};
  return ideas;
}

}  // namespace vow::cast
