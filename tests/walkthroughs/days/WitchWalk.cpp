#include "walkthroughs/StarSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/WalkSteps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using namespace star_steps;
using walk_steps::GoOn;
using walk_steps::Pace;

constexpr int kDay = 53;
/// Each of the witch's lines stays as long as the longer of the two takes to read.
constexpr float kLineSeconds = 3.85f;
/// From the end of her last line to the sphere's hint: a pause, a second before the fade, a second into it, the hall's
/// first second, and the sphere readying as the couples walk up.
constexpr float kToTheSphereSeconds = 1 + 1 + 1 + 1 + 1;

constexpr const char* kFirst = "Taurus + ";
constexpr const char* kSecond = "Gemini + ";

/// Past the gift to the witch, who sends her to the hall.
void MeetTheWitch(Player& player) {
  PressPlay(player);
  GoOn(player, Pace::Jog);
  player.Tap("Take it");
  GoOn(player, Pace::Jog);
  Expect(player.Sees("Witch"), "the witch waits by the lake");
  ExpectSeconds(player.WaitToRead("two couples on your path"), 1, "she speaks after a moment");
  ExpectSeconds(player.WaitToRead("let the stars decide"), kLineSeconds, "her second line");
  ExpectSeconds(player.WaitFor("sphere hint/hand"), kLineSeconds + kToTheSphereSeconds, "the sphere in the hall");
  Expect(!player.Sees("pace gauge/speed"), "the walk is over");
}

const Walkthrough walkthrough({
    {kDay, "the stars are right twice", Outcome::Win,
     [](Player& player) {
       MeetTheWitch(player);
       JudgeBothCouples(player, kFirst, kSecond, true, false);
     }},
    {kDay, "against the stars twice", Outcome::Fail,
     [](Player& player) {
       MeetTheWitch(player);
       JudgeBothCouples(player, kFirst, kSecond, false, true);
     }},
});

}  // namespace
}  // namespace vow
