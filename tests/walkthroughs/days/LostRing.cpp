/*
 * Plays day 20 through to its win: the spoken intro and its hint, a decoy coin that must not win,
 * then the ring. Each wait is timed, so a cue that comes late fails at its own step.
 */
#include "content/kit/sound/Sfx.h"
#include "walkthroughs/RobberySteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

void FindTheRing(Player& player) {
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, "I lost my wedding ring", 1 + 3.5f);
  Expect(player.Sees("Faster"), "the speed-up offered");
  Hear(player, "tiny and shiny", 4.5f);
  Await(player, "lens hints/hand", 3 + 0.5f + 2.5f);
  Expect(!player.Sees("Faster"), "the speed-up over");

  player.Press(player.PlaceOf("lost coin"));
  Expect(!player.Sees("lens hints/hand"), "the hint gone at the touch");
  CoverWithTheGlass(player, "lost coin");
  player.Wait(2.5f);
  Expect(!player.Sees("win panel"), "a coin is no ring");
  CoverWithTheGlass(player, "lost ring");
  // A broken-off look must not add up: after 1.2 seconds here and a detour, the find is still due
  // 2.5 seconds after coming back.
  player.Wait(1.2f);
  CoverWithTheGlass(player, "birdbath");
  CoverWithTheGlass(player, "lost ring");
  ExpectSeconds(player.WaitUntil([&] { return player.Feels(); }, "a buzz"), 2 + 0.5f, "the find, felt");
  Expect(player.Hears(sfx::Ding()), "and heard");
  Await(player, "win panel", 1.5f - 0.5f);
  player.Release();
}

const Walkthrough walkthrough({
    {20, "find the ring", Outcome::Win, FindTheRing},
});

}  // namespace
}  // namespace vow
