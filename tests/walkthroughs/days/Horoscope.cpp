#include "walkthroughs/StarSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using namespace star_steps;

/// From the start of her last line to the sphere's hint: the line, a pause, the fade, the couples' walk up.
constexpr float kToTheSphereSeconds = 4.5f + 1 + 1 + 2 + 1;

void MeetTheWitch(Player& player) {
  const VoiceCheck ear(player);
  PressPlay(player);
  Hear(player, "crystal sphere", 2 + 3.5f);
  Expect(!player.Sees("Faster"), "no speed-up");
  Hear(player, "reads the stars", 4.5f);
  Hear(player, "never lie", 4.5f);
  Await(player, "sphere hint/hand", kToTheSphereSeconds);
}

constexpr const char* kFirst = "Leo + ";
constexpr const char* kSecond = "Scorpio + ";

const Walkthrough walkthrough({
    {40, "the stars are right twice", Outcome::Win,
     [](Player& player) {
       MeetTheWitch(player);
       JudgeBothCouples(player, kFirst, kSecond, true, false);
     }},
    {40, "one wrong is forgiven", Outcome::Win,
     [](Player& player) {
       MeetTheWitch(player);
       JudgeBothCouples(player, kFirst, kSecond, false, false);
     }},
    {40, "against the stars twice", Outcome::Fail,
     [](Player& player) {
       MeetTheWitch(player);
       JudgeBothCouples(player, kFirst, kSecond, false, true);
     }},
});

}  // namespace
}  // namespace vow
