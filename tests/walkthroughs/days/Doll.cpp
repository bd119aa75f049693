/*
 * Three walkthroughs of scene 32 act out one talk about marrying a doll, one to a win and two to a
 * fail. They share MeetDolly for the opening, and those that pick kTest go on through
 * RunTheMachine. That helper stops once Reject is on show, so the walkthrough itself taps the
 * verdict and checks the stamp and the panel.
 */
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr const char* kTest = "Test their love 💘";

void MeetDolly(Player& player) {
  PressPlay(player);
  Hear(player, "This is Dolly", 1.5f + 3.5f);
  Expect(player.Sees("Faster"), "the speed-up offered");
  Hear(player, "great listener", 4);
}

/// From the touch that chose the machine to its reading.
void RunTheMachine(Player& player) {
  Expect(!player.Sees("Faster"), "the speed-up over");
  Await(player, "lever hint/hand", 0.5f + 2 + 3);
  player.Tap("lever");
  ExpectSeconds(player.WaitFor("Reject"), 18, "the run and the remark");
  Expect(player.Reads("%12"), "the gauge shows how little the doll loves him");
}

const Walkthrough walkthrough({
    {32, "the love meter says no", Outcome::Win,
     [](Player& player) {
       const VoiceCheck ear(player);
       MeetDolly(player);
       Choose(player, kTest, 4.5f);
       RunTheMachine(player);
       player.Tap("Reject");
       ExpectSeconds(player.WaitToRead("GOOD CALL!"), 0.75f, "the stamp");
       // The three seconds run from the tap on Reject, and the wait for the stamp has used up 0.75
       // of them, so 2.25 are left.
       Await(player, "win panel", 3 - 0.75f);
     }},
    {32, "refuse him twice", Outcome::Fail,
     [](Player& player) {
       const VoiceCheck ear(player);
       MeetDolly(player);
       Choose(player, "You can't marry a doll!", 4.5f);
       // Zero, because the line is due as soon as the answer is chosen.
       Hear(player, "her buttons", 0);
       Choose(player, "Still no!", 4.5f);
       Expect(!player.Sees("Faster"), "the speed-up over");
       Await(player, "fail panel", 3.5f + 1);
     }},
    {32, "test them after all, and marry them", Outcome::Fail,
     [](Player& player) {
       const VoiceCheck ear(player);
       MeetDolly(player);
       Choose(player, "You can't marry a doll!", 4.5f);
       // The test is still on offer after one refusal, so this route joins the winning one here
       // and parts from it only at the verdict.
       Choose(player, kTest, 4.5f);
       RunTheMachine(player);
       player.Tap("Approve");
       ExpectSeconds(player.WaitToRead("BAD CALL!"), 0.75f, "the stamp");
       Await(player, "fail panel", 3 - 0.75f);
     }},
});

}  // namespace
}  // namespace vow
