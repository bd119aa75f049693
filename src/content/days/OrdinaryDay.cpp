/*
 * Fills the days that have no story of their own with couples from a roster, adding a dance, vows
 * or silence by simple remainders of the turn number.
 */
#include "content/days/OrdinaryDay.h"

#include "content/ceremony/CutScenes.h"
#include "content/ceremony/Hall.h"
#include "content/days/Days.h"

namespace vow {
namespace {

struct Vows {
  const char* his;
  const char* hers;
};

constexpr Vows kVows[] = {
    {"I vow to share my chips. Even the crispy ones.", "And I vow to take them anyway."},
    {"I vow to carry every spider outside.", "I vow to pretend you didn't scream."},
    {"I vow to warm your cold feet.", "All winter? No take-backs!"},
};

void AddRosterCouple(const Hall& hall, int turn) {
  // This is a copy, so the lines cleared below stay in the roster for the next time round.
  CoupleProfile profile = cast::Roster()[turn % cast::Roster().size()];
  // Some are lost for words, and only kiss or cry.
  if (turn % 5 == 0) profile.approved = {};
  if (turn % 4 == 3 && !profile.plea) profile.refused = {};

  const Couple couple = hall.AddCouple(profile);
  if (!profile.approve) return;
  if (turn % 5 == 2) AddFirstDance(hall, couple);
  if (turn % 5 == 4) {
    // Turns 4, 9 and 14 take the second, first and third vows, so all get used.
    const Vows& vows = kVows[turn % std::size(kVows)];
    AddVows(couple, vows.his, vows.hers);
  }
}

}  // namespace

std::vector<int> RosterTurnsOf(int day) {
  // Days 1, 4, 7 and so on are short, with one couple.
  const int first = 2 * day - (day + 1) / 3;
  // Days 1 to 4 give turns 2, then 3 and 4, then 5 and 6, then 7, with no gap or repeat.
  if (day % 3 == 1) return {first};
  return {first, first + 1};
}

void OrdinaryDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  for (const int turn : RosterTurnsOf(scene.Index())) AddRosterCouple(hall, turn);
}

}  // namespace vow
