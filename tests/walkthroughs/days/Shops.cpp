/*
 * Visits a shop with a seeded save, picks one item under each of three tabs, and checks the purse
 * before going back. The pick marked forVideo is followed by a video. The money left is a fixed
 * number, so a change to a price, a pick or the saved PlayerMoney needs a new one: 250 at the
 * start and 50 left means 200 spent in the visit.
 */
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

struct Pick {
  const char* tab;
  const char* item;
  bool forVideo = false;
};

/// Goes shopping, and comes back with `left` money.
Step Shopping(const char* shop, std::vector<Pick> picks, int left) {
  // Captured by value, since the step runs after Shopping has returned and its picks are gone.
  return [=](Player& player) {
    ReachStartScreen(player);
    player.Tap(shop);
    for (const Pick& pick : picks) {
      player.Tap(pick.tab);
      player.Wait(1);
      player.Tap(pick.item);
      if (pick.forVideo) WatchVideo(player);
      player.WaitFor(std::string(pick.item) + "/selected", 1);
      player.Wait(0.6f);
    }
    Expect(player.ReadNumber("money") == left, "the prices to have been paid");
    player.Tap("Back");
  };
}

const Walkthrough walkthrough({
    {.scene = 57,
     .name = "money, video and gift",
     .outcome = Outcome::Return,
     .play = Shopping("Boutique", {{"Hair", "Rose crown"}, {"Wraps", "Royal mantle"}, {"Extras", "Stardust", true}},
                      50),
     .save = {{"PlayerMoney", 250}, {"RewardDress", 1}},
     .fromDay = 3},
    {.scene = 58,
     .name = "money, video and gift",
     .outcome = Outcome::Return,
     .play = Shopping("Hall", {{"Lectern", "Royal"}, {"Chairs", "Candy", true}, {"Walls", "Garden"}}, 0),
     .save = {{"PlayerMoney", 180}, {"RewardLectern", 1}, {"Parrot", 1}},
     .fromDay = 3},
});

}  // namespace
}  // namespace vow
