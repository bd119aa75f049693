/*
 * Plays day 6, where one of the couples to judge includes a wanted thief. MeetTheThief brings each
 * run to the verdict on him. From there he is approved, or arrested, which leads to a gate that is
 * paid, left early or declined. Jailing him is the one winning end; letting him go fails the day
 * with or without the proof.
 */
#include "player/Sight.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

void MeetTheThief(Player& player) {
  hall_steps::HearVisitor(player, "Police!", "our man", {4, 4.5f, 6.5f});
  Expect(player.Reads("WANTED") && !player.Sees("Faster"), "the poster up, and the speed-up gone");
  hall_steps::JudgeRightly(player);
  // The arrival script is looked up by name, so the wait for Arrest is timed from the couple's
  // turn and not from the verdict before it.
  player.WaitUntil([] { return !sight::Named("scripts of Candy and Not Jake/arrival").empty(); }, "their turn");
  Await(player, "Arrest", 1);
}

void QuestionHim(Player& player) {
  player.Tap("Haven't I seen you?");
  Await(player, "Arrest", 3.5f);
  Expect(!player.Sees("Haven't I seen you?"), "the question is asked once");
}

void ArrestHim(Player& player) {
  player.Tap("Arrest");
  player.Wait(0.2f);
  // The count starts 0.2 s after the tap, so the jolt is expected about 2 s after Arrest is
  // pressed.
  ExpectSeconds(player.WaitToFeel(0.9f), 1.8f, "the jolt");
  Await(player, "gate", 8);
}

void ShowTheProof(Player& player) {
  player.Tap("Show proof");
  Await(player, "Off to jail!", 4.5f);
}

void LetHimGo(Player& player) {
  player.Tap("Let him go");
  Await(player, "fail panel", 2);
}

void JailHim(Player& player) {
  MeetTheThief(player);
  QuestionHim(player);
  ArrestHim(player);
  player.Tap("Play now");
  PayByVideo(player);
  ShowTheProof(player);
  player.Tap("Off to jail!");
  ExpectSeconds(player.WaitUntil([] { return !sight::Named("jail").empty(); }, "the jail"), 0.5f, "the jail");
  Await(player, "win panel", 3.5f);
}

/// Arrests him unasked, and then plays `rest` from the gate.
Step AtTheGate(Step rest) {
  // The table keeps the returned step long after this call has ended, so the lambda must own
  // `rest`; a reference to the parameter would dangle.
  return [rest = std::move(rest)](Player& player) {
    MeetTheThief(player);
    ArrestHim(player);
    rest(player);
  };
}

void ReleaseAtOnce(Player& player) {
  player.Tap("Play now");
  CloseVideoEarly(player);
  LetHimGo(player);
}

void ReleaseThoughGuilty(Player& player) {
  player.Tap("Play now");
  PayByTicket(player);
  ShowTheProof(player);
  LetHimGo(player);
}

/// The day's skip, for the ticket.
void DeclineAndSkip(Player& player) {
  // The gate is turned down here, so the single ticket in this entry's save is left to pay for the
  // skip.
  player.Tap("gate/No, thanks");
  player.Tap("Skip day");
  PayByTicket(player);
}

void MarryTheThief(Player& player) {
  MeetTheThief(player);
  player.Tap("Approve");
  Await(player, "fail panel", 3.5f);
}

const Walkthrough walkthrough({
    {6, "jail", Outcome::Win, JailHim},
    {6, "release at once", Outcome::Fail, AtTheGate(ReleaseAtOnce)},
    {6, "release though guilty", Outcome::Fail, AtTheGate(ReleaseThoughGuilty), {{"Ticket", 1}}},
    {6, "decline the gate and skip", Outcome::Next, AtTheGate(DeclineAndSkip), {{"Ticket", 1}}},
    {6, "marry him", Outcome::Fail, MarryTheThief},
});

}  // namespace
}  // namespace vow
