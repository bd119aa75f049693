/*
 * Plays day 23 twice: a verdict on the first couple, then the photo shown to the second. The photo
 * scene is the same in both runs, so only the first verdict decides which panel is awaited.
 */
#include "player/Sight.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// The reveal counts as a wrong verdict, so the day hangs on the couple before it.
Way Reveal(std::string name, Outcome outcome) {
  return {23, std::move(name), outcome, [outcome](Player& player) {
            const bool won = outcome == Outcome::Win;
            PressPlay(player);
            won ? hall_steps::JudgeRightly(player) : hall_steps::JudgeWrongly(player);
            // The button belongs to the second couple, so its 2 seconds are counted from their
            // arrival and not from the first verdict.
            player.WaitUntil([] { return !sight::Named("arrival").empty(); }, "the second couple");
            Choose(player, "Show the photo", 2);
            Expect(!player.Sees("Show the photo"), "the button gone");
            Hear(player, "I have a picture", 2);
            Expect(player.Sees("snapshot"), "the photo in view");
            Hear(player, "NOT the cake", 7.75f);
            Hear(player, "ELEVEN tastings!", 7.3f);
            Await(player, won ? "win panel" : "fail panel", 3.5f + 1);
            // The reveal adds one cross by itself: 1 after a right first verdict, 2 after a wrong
            // one.
            Expect(hall_steps::Marks("cross") == (won ? 1 : 2), "a cross for each verdict that counted as wrong");
          }};
}

const Walkthrough walkthrough({
    Reveal("reveal", Outcome::Win),
    Reveal("reveal after a bad call", Outcome::Fail),
});

}  // namespace
}  // namespace vow
