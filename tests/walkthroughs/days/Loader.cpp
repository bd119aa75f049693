#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// Opens every screen that a day's frame has, on a morning with a gift and a new chapter.
void LookRound(Player& player) {
  player.WaitForScene(15);
  ReachStartScreen(player);
  for (const char* button : {"Gifts", "Chapters", "Settings", "hud/money"}) {
    player.Tap(button);
    player.Tap("Close");
  }
  player.Tap("Free 500");
  PayByVideo(player);
  player.Tap("hud/tickets");
  for (int video = 0; video < 5; ++video) {
    player.Tap("Ticket booth/Take");
    WatchVideo(player);
  }
  player.Tap("Close");
}

const Walkthrough walkthrough({
    {0, "open the saved day", Outcome::Next, [](Player& player) { player.WaitForScene(3); }, SaveAtDay(3)},
    {0, "look round the menus", Outcome::Next, LookRound,
     SaveAtDay(15, {{"ChapterShowed12", 0}, {"LastLoginDate", "2026-05-30"}, {"RewardDay", 1}, {"Ticket", 1}})},
});

}  // namespace
}  // namespace vow
