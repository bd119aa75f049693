/*
 * Plays both answers to the bribe on day 18, each given after a single verdict and each ending in
 * a win.
 */
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

// `secondsToWin` counts from the tap on the answer: 4.5 s after refusing, 7 s after taking it.
Step AnswerBribe(bool firstRightly, const char* answer, float secondsToWin) {
  return [=](Player& player) {
    hall_steps::HearVisitor(player, "bribe you", "never take", {5.5f, 5, 8});
    firstRightly ? hall_steps::JudgeRightly(player) : hall_steps::JudgeWrongly(player);
    player.Tap(answer);
    Await(player, "win panel", secondsToWin);
  };
}

const Walkthrough walkthrough({
    {18, "refuse", Outcome::Win, AnswerBribe(true, "Refuse", 4.5f)},
    {18, "take it after a wrong verdict", Outcome::Win, AnswerBribe(false, "Take it", 7)},
});

}  // namespace
}  // namespace vow
