#include "content/BuildList.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr int kLostDays = 4;

/// As the days are planned: every third one, from the first, is short.
int CouplesOn(int day) { return day % 3 == 1 ? 1 : 2; }

Way JudgeAll(int day, bool rightly) {
  const auto play = [day, rightly](Player& player) {
    PressPlay(player);
    player.Aim("Approve");
    // A dot under the banner for each couple, and none for a lone one.
    const int couples = std::max(1, player.CountSeen("dots/dot"));
    Expect(couples == CouplesOn(day), "the day's couples");
    for (int left = couples; left > 0; --left) {
      rightly ? hall_steps::JudgeRightly(player) : hall_steps::JudgeWrongly(player);
      player.WaitToRead(rightly ? "GOOD CALL!" : "BAD CALL!", 2);
    }
  };
  return {day, rightly ? "all-right" : "all-wrong", rightly ? Outcome::Win : Outcome::Fail, play};
}

std::vector<Way> OrdinaryWays() {
  std::vector<Way> ways;
  int lost = 0;
  for (const int day : OrdinaryDays()) {
    ways.push_back(JudgeAll(day, true));
    if (CouplesOn(day) == 2 && lost++ < kLostDays) ways.push_back(JudgeAll(day, false));
  }
  return ways;
}

const Walkthrough walkthrough(OrdinaryWays());

}  // namespace
}  // namespace vow
