/*
 * Plays scene 2 twice to a win, once at the pace of the guide's hints and once skipping the talk.
 * Both hear the guide out first, since the couple comes only after that, then approve, sign and
 * get to the kiss.
 */
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

void HearTheCatOut(Player& player) {
  // The tap that follows needs a Next still on show, so the double tap must not run through the
  // guide's pages.
  DoubleTap(player, player.Aim("Next"));
  player.Tap("Next");
  player.Tap("Let's go!");
}

void FollowTheHints(Player& player) {
  player.WaitToRead("Hi, I'm Coco");
  // Ten idle seconds, to show that the couple does not come by itself.
  player.Wait(10);
  Expect(!player.Sees("Approve"), "the couple waits for the guide");
  HearTheCatOut(player);
  ExpectSeconds(player.WaitToRead("Tap Approve"), 8, "the approve hint", 0.3f);
  player.Aim("Approve");
  Expect(!player.CanTap("Reject"), "the first couple cannot be refused");
  player.Tap("Approve");
  ExpectSeconds(player.WaitToRead("Now sign"), 1, "the sign hint");
  Expect(!player.Reads("Tap Approve"), "the approve hint is gone");
  hall_steps::Sign(player);
  player.WaitToRead("tap Done", 1);
  Expect(!player.Reads("Now sign"), "the sign hint is gone");
  player.Tap("Done");

  player.Tap("Smart");
  player.Tap("Cosy");
  player.Tap("Ready!");
  player.WaitToRead("Now kiss");
  player.Wait(3);
  Expect(!player.Sees("Skip talk"), "the skip button goes with the talk");
}

void SkipTheTalk(Player& player) {
  HearTheCatOut(player);
  hall_steps::ApproveAndSign(player);
  player.Tap("Ready!");
  player.WaitToRead("Dear friends");
  player.Tap("Skip talk");
  player.Wait(0.2f);
  Expect(!player.Reads("Dear friends"), "the skipped line is gone");
  // WaitFor gives back the seconds it waited, and the limit of 8 would not leave room for the rest
  // of the talk.
  Expect(player.WaitFor("win panel") < 8, "only the kiss is left");
}

const Walkthrough walkthrough({
    {2, "follow the hints", Outcome::Win, FollowTheHints},
    {2, "skip the talk", Outcome::Win, SkipTheTalk},
});

}  // namespace
}  // namespace vow
