/*
 * Judges the two couples of day 3 rightly, wrongly, or by rejecting both and then answering their
 * pleas. One bad call still wins the day and two lose it.
 */
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using namespace hall_steps;

void BothRight(Player& player) {
  PressPlay(player);
  ExpectSeconds(player.WaitToRead("sixty years ago"), 2.75f, "the first line");
  JudgeRightly(player);
  ExpectSeconds(player.WaitToRead("GOOD CALL!"), 0.75f, "the stamp");
  player.WaitToRead("Worth every minute!");
  JudgeRightly(player);
  player.WaitToRead("GOOD CALL!");
}

void SecondThoughts(Player& player) {
  PressPlay(player);
  // The same moves suit the first couple and not the second, hence the two different stamps in
  // this order.
  for (const char* stamp : {"GOOD CALL!", "BAD CALL!"}) {
    Reject(player);
    AnswerPlea(player, true);
    player.WaitToRead(stamp, 2);
  }
}

void BothWrong(Player& player) {
  PressPlay(player);
  JudgeWrongly(player);
  JudgeWrongly(player);
}

const Walkthrough walkthrough({
    {3, "both-right", Outcome::Win, BothRight},
    {3, "second-thoughts", Outcome::Win, SecondThoughts},
    {3, "both-wrong", Outcome::Fail, BothWrong},
});

}  // namespace
}  // namespace vow
