/*
 * Plays days 6, 12 and 18, where a visitor speaks before the couples are judged. Each way opens
 * with HearVisitor and goes on through small steps, and their order matters: ArrestHim, for one,
 * ends by waiting for the gate whose buttons the next step taps. Functions that return a Step
 * capture the branch to take, so that ways can share a beginning. The list at the end pairs each
 * way with its expected outcome and, where given, the tickets it starts with.
 */
#include "engine/haptics/Haptics.h"
#include "player/Sight.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using Step = std::function<void(Player&)>;

/// Presses Play, and checks when the visitor's two lines begin and when the couples come on.
void HearVisitor(Player& player, const char* first, const char* second, Vec3 seconds) {
  // Each time counts from the check before it: with {4, 4.5, 6.5} the first line is due 4 s after
  // Play, the second 4.5 s later, and the dots 6.5 s after that.
  PressPlay(player);
  Hear(player, first, seconds[0]);
  Hear(player, second, seconds[1]);
  Expect(!player.Sees("her page"), "no file during the visit");
  Await(player, "dots", seconds[2]);
}

// The wanted man

void MeetTheThief(Player& player) {
  HearVisitor(player, "Police!", "our man", {4, 4.5f, 6.5f});
  Expect(player.Reads("WANTED") && !player.Sees("Faster"), "the poster up, and the speed-up gone");
  // The couple before him is judged rightly, so a lost day comes down to what is done with him.
  hall_steps::JudgeRightly(player);
  // The path names the couple, so another couple's arrival does not end the wait.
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
  // Vibration in the first 0.2 s after the tap is not looked at. The jolt must come in the 1.8 s
  // after that, and a strength of 0.9 or less does not count.
  player.Wait(0.2f);
  ExpectSeconds(player.WaitUntil([] { return TheHaptics().Strength() > 0.9f; }, "a jolt"), 1.8f, "the jolt");
  Await(player, "gate", 8);
}

void ShowTheProof(Player& player) {
  player.Tap("Show proof");
  Await(player, "Off to jail!", 4.5f);
}

// Serves both with and without the proof shown; the day is lost within the same 2 s.
void LetHimGo(Player& player) {
  player.Tap("Let him go");
  Await(player, "fail panel", 2);
}

void JailHim(Player& player) {
  MeetTheThief(player);
  QuestionHim(player);
  ArrestHim(player);
  player.Tap("Play now");
  // Needs a ticket in the save, which this way's entry in the list provides.
  PayByTicket(player);
  ShowTheProof(player);
  player.Tap("Off to jail!");
  ExpectSeconds(player.WaitUntil([] { return !sight::Named("jail").empty(); }, "the jail"), 0.5f, "the jail");
  Await(player, "win panel", 3.5f);
}

/// Arrests him unasked, and then plays `rest` from the gate.
Step AtTheGate(Step rest) {
  // `rest` is moved into the returned step and lives as long as it does, so a temporary lambda can
  // be passed in.
  return [rest = std::move(rest)](Player& player) {
    MeetTheThief(player);
    ArrestHim(player);
    rest(player);
  };
}

void ReleaseAtOnce(Player& player) {
  player.Tap("Play now");
  // After a video closed early he can be let go with no proof shown; the paid ways go through the
  // proof first.
  CloseVideoEarly(player);
  LetHimGo(player);
}

void ReleaseThoughGuilty(Player& player) {
  player.Tap("Play now");
  PayByVideo(player);
  ShowTheProof(player);
  LetHimGo(player);
}

void MarryTheThief(Player& player) {
  MeetTheThief(player);
  player.Tap("Approve");
  Await(player, "fail panel", 3.5f);
}

// The card check

void HearInspector(Player& player) { HearVisitor(player, "Psst!", "every groom", {5.5f, 4.5f, 6.5f}); }

// Returns right after tapping `answer`, so the caller waits for whatever that answer brings.
void Inspect(Player& player, const char* nameOnCard, const char* answer) {
  player.Tap("Your card, please");
  Await(player, "card hint/hand", 3);
  player.TapAt({1000, 700});
  // Longer than the 1 s in which a real tap on the card brings up "Pass", so a stray tap that
  // worked would show by now.
  player.Wait(1.2f);
  Expect(player.Sees("card hint/hand") && !player.Sees("Pass"), "a tap beside the card does nothing");
  TouchThroughSettings(player, "identity card");
  Expect(player.Sees("card hint/hand"), "the card is not taken through the settings");
  player.Tap("identity card");
  Await(player, "Pass", 1);
  Expect(player.Reads(nameOnCard) && !player.Sees("card hint/hand"), "the card in close-up");
  player.Tap(answer);
}

void PassAndJudge(Player& player, const char* nameOnCard, bool rightly) {
  Inspect(player, nameOnCard, "Pass");
  Await(player, "Approve", 3);
  rightly ? hall_steps::JudgeRightly(player) : hall_steps::JudgeWrongly(player);
}

void CatchTheForger(Player& player) {
  HearInspector(player);
  // Milo's card comes first and is honest; the forged one is the second, so the first couple has
  // to be passed and judged to reach it.
  PassAndJudge(player, "Milo", true);
  Inspect(player, "Granny Edna", "Arrest");
  Await(player, "win panel", 4);
}

void ArrestTheHonestGroom(Player& player) {
  HearInspector(player);
  Inspect(player, "Milo", "Arrest");
  Await(player, "fail panel", 4);
}

// Both couples get the same kind of verdict, and that alone decides between win and fail, though
// the forger is passed each time. No panel is awaited here.
Step PassBoth(bool rightly) {
  return [rightly](Player& player) {
    HearInspector(player);
    PassAndJudge(player, "Milo", rightly);
    PassAndJudge(player, "Granny Edna", rightly);
  };
}

// The bribe

Step AnswerBribe(bool firstRightly, const char* answer, float secondsToWin) {
  return [=](Player& player) {
    HearVisitor(player, "bribe you", "never take", {5.5f, 5, 8});
    // The bribe can be answered only after this verdict, and the day is won even when it was wrong
    // and the bribe is then taken.
    firstRightly ? hall_steps::JudgeRightly(player) : hall_steps::JudgeWrongly(player);
    player.Tap(answer);
    Await(player, "win panel", secondsToWin);
  };
}

const Walkthrough walkthrough({
    {6, "jail", Outcome::Win, JailHim, {{"Ticket", 1}}},
    {6, "release at once", Outcome::Fail, AtTheGate(ReleaseAtOnce)},
    {6, "release though guilty", Outcome::Fail, AtTheGate(ReleaseThoughGuilty), {{"Ticket", 1}}},
    {6, "decline the gate", Outcome::Next, AtTheGate([](Player& player) { player.Tap("gate/No, thanks"); })},
    {6, "marry him", Outcome::Fail, MarryTheThief},

    {12, "catch the forger", Outcome::Win, CatchTheForger},
    {12, "arrest the honest groom", Outcome::Fail, ArrestTheHonestGroom},
    {12, "pass both and judge rightly", Outcome::Win, PassBoth(true)},
    {12, "pass both and judge wrongly", Outcome::Fail, PassBoth(false)},

    {18, "refuse", Outcome::Win, AnswerBribe(true, "Refuse", 4.5f)},
    {18, "take it after a wrong verdict", Outcome::Win, AnswerBribe(false, "Take it", 7)},
});

}  // namespace
}  // namespace vow
