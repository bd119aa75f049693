#include "content/BuildList.h"
#include "content/days/OrdinaryDay.h"
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr int kLostDays = 4;

Way JudgeAll(int day, bool rightly) {
  const auto play = [day, rightly](Player& player) {
    PressPlay(player);
    for (std::size_t left = RosterTurnsOf(day).size(); left > 0; --left) {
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
    if (RosterTurnsOf(day).size() == 2 && lost++ < kLostDays) ways.push_back(JudgeAll(day, false));
  }
  return ways;
}

const Walkthrough walkthrough(OrdinaryWays());

}  // namespace
}  // namespace vow
