/*
 * Judges a superhero groom and then the couple after him. Approval is followed through his timed
 * farewell, with a vibration between the lines, until the next file names Vixen. Refusal needs
 * just his one line, then a wrong call to fail.
 */
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

void MarryTheHero(Player& player) {
  PressPlay(player);
  hall_steps::ApproveAndSign(player);
  Hear(player, "Thank you, citizen!", 0.5f);
  Hear(player, "Hold my superpowers!", 2);
  ExpectSeconds(player.WaitToFeel(), 3, "the power");
  Hear(player, "You guard the city", 3);
  // He finishes, they leave, and the next couple's file is raised.
  Hear(player, "Vixen", 2.7f + 1.2f);
  hall_steps::JudgeRightly(player);
}

void RefuseTheHero(Player& player) {
  PressPlay(player);
  hall_steps::Reject(player);
  player.WaitToRead("My only weakness!");
  hall_steps::JudgeWrongly(player);
}

const Walkthrough walkthrough({
    {15, "marry the hero", Outcome::Win, MarryTheHero},
    {15, "refuse the hero", Outcome::Fail, RefuseTheHero},
});

}  // namespace
}  // namespace vow
