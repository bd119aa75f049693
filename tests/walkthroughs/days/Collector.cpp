#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

/// The next couple is judged wrongly, so the day is lost if marrying the toy counted as a wrong verdict.
Way Toy(std::string name, const char* first, const char* second, bool marry, Outcome outcome) {
  return {31, std::move(name), outcome, [=](Player& player) {
            PressPlay(player);
            Hear(player, "Meet my bride", 1 + 2);
            Expect(player.Sees("Faster"), "the speed-up offered");
            Choose(player, first, 8.5f);
            Choose(player, second, 4.5f);
            Await(player, "Marry them", 5);
            player.Tap("Faster");
            player.Tap(marry ? "Marry them" : "Refuse");
            // The speed-up is over: the game's seconds pass as the watch's do.
            const double tapped = player.Watch();
            Hear(player, "Colette", marry ? 6 : 5);
            ExpectSeconds(float(player.Watch() - tapped), marry ? 6 : 5, "the speed-up over");
            player.Aim("Approve");
            Expect(hall_steps::Marks("cross") == (marry ? 1 : 0) && hall_steps::Marks("tick") == (marry ? 0 : 1),
                   "his dot marked");
            Expect(player.Sees("toy plinth") != marry, "the toy left behind only when refused");
            hall_steps::JudgeWrongly(player);
          }};
}

const Walkthrough walkthrough({
    Toy("refuse", "How did you two meet?", "Let me ask Zuzu", false, Outcome::Win),
    Toy("marry", "Toys can't get married", "This is a bit odd", true, Outcome::Fail),
});

}  // namespace
}  // namespace vow
