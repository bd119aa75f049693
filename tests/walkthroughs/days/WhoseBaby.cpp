#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr float kToList = 4;        ///< From the offer of help: the fade, and a look round the nursery.
constexpr float kToArrows = 1.5f;   ///< From the first baby.
constexpr float kToVerdict = 1.5f;  ///< From the choice: the fade.

void HearTheMother(Player& player) {
  PressPlay(player);
  Hear(player, "mixed up all the babies", 5.5f);
  Hear(player, "without our little one", 4.5f);
}

/// Browses with `presses` ("Next" or "Previous") and takes the baby then on view.
void Choose(Player& player, const std::vector<const char*>& presses) {
  HearTheMother(player);
  Choose(player, "I'll find it!", 4.5f);
  Expect(!player.Sees("I'll find it!"), "help is offered once");
  Choose(player, "Show me the babies", kToList);
  Await(player, "This one!", kToArrows);
  for (const char* press : presses) {
    player.Tap(press);
    player.Wait(0.5f);
  }
  player.Tap("This one!");
  Expect(player.Hears(sfx::BabyCry()) && !player.Sees("Next"), "the chosen baby cries, and browsing is over");
}

void FindTheFreckledOne(Player& player) {
  Choose(player, {"Next", "Next"});
  Hear(player, "That's our baby!", kToVerdict);
  Await(player, "win panel", 5);
}

/// Left from the first baby wraps round to the last; one more is the baby in shades.
void PickTheCoolOne(Player& player) {
  Choose(player, {"Previous", "Previous"});
  Hear(player, "That's not our baby!", kToVerdict);
  Await(player, "fail panel", 5);
}

void SkipTheDay(Player& player, bool byTicket) {
  PressPlay(player);
  player.Tap("Skip");
  player.Tap("Skip day");
  if (byTicket) {
    PayByTicket(player);
  } else {
    PayByVideo(player);
  }
}

const Walkthrough walkthrough({
    {36, "find the freckled one", Outcome::Win, FindTheFreckledOne},
    {36, "pick the one in shades", Outcome::Fail, PickTheCoolOne},
    {36, "skip the day by video", Outcome::Next, [](Player& player) { SkipTheDay(player, false); }},
    {36, "skip the day by ticket", Outcome::Next, [](Player& player) { SkipTheDay(player, true); }, {{"Ticket", 1}}},
});

}  // namespace
}  // namespace vow
