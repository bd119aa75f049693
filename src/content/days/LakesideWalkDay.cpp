/*
 * Lays out a lakeside walk with coins, a gift and a quiz, then a hall at its end where two couples
 * wait to be judged.
 */
#include "content/cast/stories/Attendants.h"
#include "content/ceremony/Hall.h"
#include "content/days/Days.h"
#include "content/runner/Walk.h"
#include "content/runner/WalkStops.h"

namespace vow {

/// Along the lake with the flower girl and the page boy, to two couples in the pavilion.
void LakesideWalkDay(Scene& scene) {
  const Walk walk = BuildWalk(BuildDay(scene));
  AddCoins(walk, 5, 5);
  AddGift(walk, Park::kFirstClearing, "“Thank you for marrying us! Don't spend it all on cake.”");
  AddCoins(walk, 27, 7);
  // In each row the icon and the situation come first, then the fib, then the honest answer. Keep
  // that order when adding a row.
  AddQuiz(walk, Park::kSecondClearing,
          {{"🎣", "Two grooms went fishing in this lake.", "I caught a whale.", "I caught a boot."},
           {"🍰", "A slice of the wedding cake is missing.", "Never saw it. It was yummy.", "Sorry, that was me."},
           {"🦢", "Both best men turn up an hour late.", "A swan drove off in my car.", "I missed the bus."}});
  AddCoins(walk, 53, 5);

  // Built from the walk's indoor day and not from the one passed to BuildWalk.
  const Hall hall = BuildHall(walk.indoors);
  hall.AddCouple(cast::CoupleOf("Marina"));
  hall.AddCouple(cast::CoupleOf("Odette"));
  // Comes last because the followers need the hall's set, which must exist by then.
  walk.AddFollowers({cast::FlowerGirl(), cast::PageBoy()}, hall.set);
}

}  // namespace vow
