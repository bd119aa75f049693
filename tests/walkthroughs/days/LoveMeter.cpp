/*
 * Runs day 4's machine and gives a verdict, twice as a judged day and once by direct play, where
 * no stamp may appear. All three go through the same machine steps first.
 */
#include "walkthroughs/DirectPlay.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

// Leaves pressing play to the caller: Judge does it first, while the direct-play run starts here
// at once.
void RunTheMachine(Player& player) {
  ExpectSeconds(player.WaitToRead("Behold"), 2, "the scientist's first line");
  ExpectSeconds(player.WaitFor("lever hint/hand"), 11.1f, "the couple to be seated");

  player.TapAt({540, 1200});
  Expect(!player.Sees("lever hint/hand"), "any press puts the hint away");
  // Time for a run started by mistake to move the gauge off %0.
  player.Wait(2);
  Expect(player.Reads("%0"), "a press beside the lever starts nothing");

  player.Tap("lever");
  // The button doubles as the sign that the run is over, even for a caller that goes on to
  // approve.
  ExpectSeconds(player.WaitFor("Reject"), 18, "the run and the remark");
  Expect(player.Reads("%37"), "the gauge shows the couple's love");
}

void Judge(Player& player, std::string_view verdict, std::string_view stamp) {
  PressPlay(player);
  RunTheMachine(player);
  player.Tap(verdict);
  player.WaitToRead(stamp, 2);
}

void ApproveUnjudged(Player& player) {
  RunTheMachine(player);
  player.Tap("Approve");
  player.Wait(0.85f);
  Expect(!player.Reads("CALL!"), "direct play judges nothing");
}

const Walkthrough walkthrough({
    {4, "reject the gold digger", Outcome::Win, [](Player& player) { Judge(player, "Reject", "GOOD CALL!"); }},
    {4, "approve regardless", Outcome::Fail, [](Player& player) { Judge(player, "Approve", "BAD CALL!"); }},
    DirectPlayWay(4, "Love meter", ApproveUnjudged),
});

}  // namespace
}  // namespace vow
