/*
 * Plays day 7 through to a win with no bad call, a win with one and a failure with two. Each entry
 * of the closing table gives a day, a name, the outcome to expect and the steps that lead there.
 * The last two entries share their first two verdicts, so the third alone decides between them.
 */
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using hall_steps::ApproveAndSign;
using hall_steps::Reject;

void UnmaskTheGroom(Player& player) {
  PressPlay(player);
  ExpectSeconds(player.WaitFor("signature board"), 3.75f, "the first judgement");
  player.Aim("Approve");
  // These absences mean something only once the verdict panel is up, hence the aim at Approve
  // first.
  Expect(!player.CanTap("Reject") && !player.Sees("Suspicious!"), "the first couple can only be approved");
  Expect(player.Sees("first couple lesson/hand"), "a hand shows how");
  player.Tap("Approve");
  ExpectSeconds(player.WaitUntil([&] { return player.Reads("Sign with"); }, "the signing hint"), 2, "the pen");
  hall_steps::Sign(player);
  player.Tap("Done");
  player.WaitToRead("GOOD CALL!");

  player.WaitToRead("the gifts?");
  player.Aim("Reject");
  Expect(!player.Sees("first couple lesson/hand"), "the lesson is over");
  player.Tap("Suspicious!");
  player.WaitToRead("third wedding");
  Expect(!player.Sees("Reject"), "no verdict is taken during the confession");
  player.Aim("Reject");
  Expect(!player.Sees("Suspicious!"), "he is questioned once");
  Reject(player);
  player.WaitToRead("GOOD CALL!");
  hall_steps::JudgeRightly(player);
}

// Approving the second couple is the mistake. The third couple deserves approval, so Approve then
// wins and Reject makes the second bad call.
void FallForTheGroom(Player& player) {
  PressPlay(player);
  ApproveAndSign(player);
  ApproveAndSign(player);
  player.WaitToRead("BAD CALL!");
}

const Walkthrough walkthrough({
    {7, "unmask the groom", Outcome::Win, UnmaskTheGroom},
    {7, "one bad call", Outcome::Win,
     [](Player& player) {
       FallForTheGroom(player);
       ApproveAndSign(player);
     }},
    {7, "two bad calls", Outcome::Fail,
     [](Player& player) {
       FallForTheGroom(player);
       Reject(player);
     }},
});

}  // namespace
}  // namespace vow
