#include "walkthroughs/ScanSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/WalkSteps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using walk_steps::GoOn;
using walk_steps::Pace;

/// From the outcome of the doctor's talk to the walk going on: she hands the gun over, it flies to the heroine and
/// shrinks away, and the camera comes back.
constexpr float kHandOverSeconds = 1 + 2 + 1 + 1.5f;

/// Past the gift to the love doctor, who hands her the gun, and on to the hall.
void ReachTheHall(Player& player) {
  PressPlay(player);
  GoOn(player, Pace::Jog);
  player.Tap("Take it");
  GoOn(player, Pace::Jog);
  Expect(player.Sees("Doctor"), "the love doctor waits by the path");
  ExpectSeconds(player.WaitToRead("TWO brides"), 1, "she speaks after a moment");
  player.WaitToRead("Take my love gun");
  player.WaitUntil([&] { return !player.Reads("Take my love gun"); }, "her last word");
  ExpectSeconds(player.WaitFor("pace gauge/speed"), 1 + kHandOverSeconds, "the walk goes on with the gun");
  walk_steps::ReachHall(player, Pace::Jog);
}

void MeetThem(Player& player) {
  ReachTheHall(player);
  Hear(player, "these are my two brides", 2 + 3.5f);
  Expect(player.Sees("Faster"), "the speed-up offered");
  Hear(player, "Double the cake", 3.5f);
}

/// Asks the brides, tells him to choose, and scans them.
void LetTheGunChoose(Player& player) {
  const VoiceCheck ear(player);
  MeetThem(player);
  Choose(player, "Ask the brides", 3);
  Hear(player, "with all my heart", 0);
  Hear(player, "the cake. And Hank", 2.75f);
  Choose(player, "Choose only one", 2.5f);
  Hear(player, "let your love gun choose", 0);
  Await(player, "Love scan", 2.75f);
  player.Tap("Love scan");
  ScanBothHearts(player, {"Daisy", "Crystal", 91, 23});
}

const Walkthrough walkthrough({
    {29, "the bride who loves him", Outcome::Win,
     [](Player& player) {
       LetTheGunChoose(player);
       player.Tap("who to marry/Daisy");
       Await(player, "win panel", kMarryTheLeftSeconds);
     }},
    {29, "no wedding today", Outcome::Win,
     [](Player& player) {
       const VoiceCheck ear(player);
       MeetThem(player);
       Choose(player, "That's illegal!", 3);
       Hear(player, "exactly the same", 0);
       Choose(player, "No wedding today", 2.75f);
       Await(player, "win panel", 3 + 2);
       Expect(!player.Reads("%0"), "no scan");
     }},
    {29, "the bride who loves the cake", Outcome::Fail,
     [](Player& player) {
       LetTheGunChoose(player);
       player.Tap("who to marry/Crystal");
       Await(player, "fail panel", kMarryTheRightSeconds);
     }},
});

}  // namespace
}  // namespace vow
