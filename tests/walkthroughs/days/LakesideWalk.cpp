/*
 * Walks the lakeside of day 5 to the hall and judges there, with three wins and one fail.
 * ReachQuiz covers the walk, the gift on the way and the opening of the quiz. Each walkthrough
 * then deals with the card in its own way, by answering, closing or declining, before ReachHall
 * takes it on. The outcome hangs on the verdicts in the hall, not on the quiz: a poor result and a
 * closed card still lead to a win.
 */
#include "walkthroughs/HallSteps.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/WalkSteps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using walk_steps::GoOn;
using walk_steps::Pace;
using walk_steps::ReachHall;

constexpr int kDay = 5;
/// 17 coins worth 2, and the gift.
constexpr int kWalkPay = 54;

void ReachQuiz(Player& player, Pace pace) {
  // GoOn gives back the seconds the stretch took. A jog must stay under 4.5 and a stroll go over
  // 7, and the gap between keeps the two paces from being mistaken for each other.
  const float took = GoOn(player, pace);
  Expect(pace == Pace::Jog ? took < 4.5f : took > 7, "the pace follows the finger");
  ExpectSeconds(player.WaitFor("Take it"), 2.95f, "the gift opens");
  player.Tap("Take it");
  GoOn(player, pace);
  ExpectSeconds(player.WaitFor("quiz card/fib"), 1, "the quiz opens");
}

void Answer(Player& player, const std::vector<std::string>& answers) {
  // The prefix keeps the tap to the buttons on the quiz card.
  for (const std::string& answer : answers) player.Tap("quiz card/" + answer);
}

void ReadVerdict(Player& player, const char* verdict) {
  player.Aim("See my result");
  Expect(!player.Reads(verdict), "the verdict is blurred at first");
  player.Tap("See my result");
  WatchVideo(player);
  player.WaitToRead(verdict, 2);
  player.Tap("Walk on");
}

// Takes the judging step as a function and runs it twice, for the two verdicts the hall asks for.
void JudgeBoth(Player& player, void (&judge)(Player&)) {
  judge(player);
  judge(player);
}

void Win(Player& player) {
  ReachStartScreen(player);
  // Read before the walk begins, as the coins picked up on the way are measured against it.
  const int money = player.ReadNumber("money");
  PressPlay(player);
  player.WaitFor("pace/hint/ripple");
  ReachQuiz(player, Pace::Jog);
  Answer(player, {"fib", "fib", "truth"});
  ReadVerdict(player, "Fib finder!");
  ReachHall(player, Pace::Jog);
  // 17 coins at 2 make 34, and the gift brings the other 20. Starting from 100, the purse must
  // read 154 exactly, so a coin missed or paid twice fails here.
  Expect(player.ReadNumber("money") == money + kWalkPay, "every coin is paid once");
  JudgeBoth(player, hall_steps::JudgeRightly);
}

void WithPet(Player& player) {
  ReachStartScreen(player);
  player.Tap("Pets");
  player.Tap("Marmalade");
  PayByVideo(player);
  player.Tap("Back");
  PressPlay(player);
  ReachQuiz(player, Pace::Stroll);
  Expect(player.Sees("walker/Marmalade"), "the pet has come along");
  // Beside the pet she stands some 170 units from it on the screen, and 120 where she walks alone.
  Expect(glm::distance(player.PlaceOf("walker/Officiant"), player.PlaceOf("walker/Marmalade")) > 145,
         "she has made room for it");
  // Closed without an answer, the quiz must still let her walk on.
  player.Tap("quiz card/Close");
  ReachHall(player, Pace::Stroll);
  JudgeBoth(player, hall_steps::JudgeRightly);
}

void QuizFailed(Player& player) {
  PressPlay(player);
  ReachQuiz(player, Pace::Jog);
  // Only the first answer differs from those in Win, and that is enough to change the verdict.
  Answer(player, {"truth", "fib", "truth"});
  ReadVerdict(player, "Too trusting!");
  ReachHall(player, Pace::Jog);
  JudgeBoth(player, hall_steps::JudgeRightly);
}

void FailInHall(Player& player) {
  PressPlay(player);
  ReachQuiz(player, Pace::Jog);
  for (const char* page : {"1 of 3", "2 of 3", "3 of 3"}) {
    const Vec2 answer = player.Aim("quiz card/truth");
    // Read before each double tap. If the second tap counted as an answer too, the card would go
    // from page 1 to page 3 and the next round would fail here.
    Expect(player.Reads(page), "a double tap answers one question");
    DoubleTap(player, answer);
  }
  // The second tap of the last pair may fall on whatever replaces the question, so this makes sure
  // that it set off nothing.
  Expect(!player.Sees("Close advert"), "a double tap on the last answer starts no video");
  player.Tap("quiz card/No, thanks");
  ReachHall(player, Pace::Jog);
  JudgeBoth(player, hall_steps::JudgeWrongly);
}

const Walkthrough walkthrough({
    {kDay, "win", Outcome::Win, Win},
    {kDay, "with a pet", Outcome::Win, WithPet},
    {kDay, "quiz failed", Outcome::Win, QuizFailed},
    {kDay, "fail in the hall", Outcome::Fail, FailInHall},
});

}  // namespace
}  // namespace vow
