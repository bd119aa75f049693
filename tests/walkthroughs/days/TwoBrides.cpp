#include "walkthroughs/ScanSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

void MeetThem(Player& player) {
  PressPlay(player);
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
