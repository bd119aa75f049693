/*
 * Plays day 42, where the answers lead either to a scratch card and a win or to a refusal and a
 * fail. Both winning runs pick a card, keep the middle of its foil and scratch around that point
 * until the prize can be cashed in. The longer one first tries strokes that must not count.
 */
#include "content/kit/sound/Sfx.h"
#include "player/Sight.h"
#include "walkthroughs/Dialogue.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// Returns the middle of the foil, once it can be scratched.
Vec2 PickCard(Player& player, const char* card) {
  player.Tap(card);
  Await(player, "scratching", 1.8f);
  Expect(!player.Sees("card choice"), "no call to pick a card once one is picked");
  player.Wait(1);
  return player.PlaceOf("foil");
}

void ScratchAndCashIn(Player& player, Vec2 middle) {
  // At most eight strokes, 62 apart, from 220 down to -214 about the middle; they stop early once
  // the prize is offered.
  for (float y = 220; y > -250 && !player.Sees("Cash it in!"); y -= 62) {
    player.Drag({middle + Vec2(-390, y), middle + Vec2(390, y)}, 0.5f);
  }
  Expect(player.ShareShown("foil") < 0.4f, "most of the foil gone");
  player.Wait(1);
  player.Tap("Cash it in!");
  Await(player, "win panel", 5.5f);
  // A finger held down on the panel must not start the scratching sound again.
  player.Press({60, 960});
  Expect(!player.Hears(sfx::ScratchLoop()), "no scratching on the win panel");
  player.Release();
}

// Shared by the lottery run and the refusal, which part at the second answer.
constexpr Beat kAskForMoney{"How much do you have?", 8};

void WinTheLottery(Player& player) {
  PlayDialogue(player, {kAskForMoney, {"Love is free!", 4.2f}});
  Await(player, "card choice", 3.9f);
  ScratchAndCashIn(player, PickCard(player, "Big Clover"));
}

/// Neither rubbing beside the card nor going over the same spot counts, and neither fills the scene.
void ScratchForAMinute(Player& player) {
  PlayDialogue(player, {{"Buttons? Ha! How cheap!", 8}, {"Love is free!", 7.2f}});
  // As the fade lifts, before the player is asked to.
  player.WaitFor("Gem Rush");
  const Vec2 middle = PickCard(player, "Gem Rush");
  player.Hold(middle + Vec2(0, 700), 2);
  player.Tap("Skip");
  // Straight across the foil, but with the skip panel open over it, so the foil must still be
  // whole afterwards.
  player.Drag({middle - Vec2(380, 0), middle + Vec2(380, 0)}, 1);
  player.Tap("skip panel/Close");
  Expect(player.ShareShown("foil") > 0.99f, "the foil whole");
  // Twelve strokes of 5 seconds make the minute, all along one line, so the share scratched stays
  // too small for a prize.
  for (int stroke = 0; stroke < 12; ++stroke) player.Drag({middle - Vec2(380, 0), middle + Vec2(380, 0), middle}, 5);
  Expect(player.ShareShown("foil") < 0.9f && !player.Sees("Cash it in!"), "one stripe scratched, and no prize yet");
  Expect(sight::Named("scratch stamp").empty(), "no stamps left over");
  // Starts from the striped foil, with the middle taken before any scratching.
  ScratchAndCashIn(player, middle);
}

const Walkthrough walkthrough({
    {42, "jackpot", Outcome::Win, WinTheLottery},
    {42, "a minute of scratching", Outcome::Win, ScratchForAMinute},
    DialogueWay(42, "refuse", Outcome::Fail, {kAskForMoney, {"No fee, no wedding", 4.2f}}, 0.7f),
});

}  // namespace
}  // namespace vow
