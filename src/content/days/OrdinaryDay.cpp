#include "content/ceremony/CutScenes.h"
#include "content/ceremony/Hall.h"
#include "content/days/Days.h"

namespace vow {
namespace {

/// Every third day is a short one, with one couple.
bool IsShort(int day) { return day % 3 == 1; }

/// A day's couples follow on from those of the day before. `turn` counts them through the whole game.
void AddGuestOfHonour(const Hall& hall, int turn) {
  CoupleProfile profile = cast::Roster()[turn % cast::Roster().size()];
  // Some are lost for words, and only kiss or cry.
  if (turn % 5 == 0) profile.approved = {};
  if (turn % 4 == 3 && !profile.plea) profile.refused = {};

  const Couple couple = hall.AddCouple(profile);
  if (!profile.approve) return;
  if (turn % 5 == 2) AddFirstDance(hall, couple);
  if (turn % 5 == 4)
    AddVows(couple, "I vow to share my fries. Even the crispy ones.", "And I vow to take them anyway.");
}

}  // namespace

void OrdinaryDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  AddGuestOfHonour(hall, 2 * scene.Index());
  if (!IsShort(scene.Index())) AddGuestOfHonour(hall, 2 * scene.Index() + 1);
}

}  // namespace vow
