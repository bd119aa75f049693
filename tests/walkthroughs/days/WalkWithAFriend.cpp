#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/WalkSteps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using walk_steps::GoOn;
using walk_steps::Pace;

constexpr int kDay = 56;
/// Each of Juno's lines stays as long as the longer of the two takes to read.
constexpr float kLineSeconds = 3.6f;

/// Juno stops her, says her two lines and comes along; then the walk goes on to the gift, with Juno beside her.
void MeetJuno(Player& player) {
  PressPlay(player);
  GoOn(player, Pace::Jog);
  Expect(player.Sees("Juno"), "the friend waits in the clearing");
  ExpectSeconds(player.WaitToRead("It's me, Juno!"), 1, "she speaks after a moment");
  Expect(!player.Sees("pace gauge/speed"), "no jogging while she talks");
  ExpectSeconds(player.WaitToRead("Happy tears only"), kLineSeconds, "her second line");
  Expect(!player.Reads("It's me, Juno!"), "one line at a time");
  ExpectSeconds(player.WaitFor("pace gauge/speed"), kLineSeconds + 1, "the walk goes on");
  Expect(!player.Reads("Happy tears only"), "she has had her say");

  GoOn(player, Pace::Jog);
  player.WaitFor("Take it");
  Expect(glm::distance(player.PlaceOf("walker/Officiant"), player.PlaceOf("Juno")) < 300, "Juno has kept up with her");
  player.Tap("Take it");
  walk_steps::ReachHall(player, Pace::Jog);
  player.WaitFor("Juno", 4);
}

const Walkthrough walkthrough({
    {kDay, "win", Outcome::Win,
     [](Player& player) {
       MeetJuno(player);
       for (int couple = 0; couple < 3; ++couple) hall_steps::JudgeRightly(player);
     }},
    {kDay, "two bad calls", Outcome::Fail,
     [](Player& player) {
       MeetJuno(player);
       hall_steps::JudgeWrongly(player);
       hall_steps::JudgeWrongly(player);
     }},
});

}  // namespace
}  // namespace vow
