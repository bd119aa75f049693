#include "content/cast/stories/Suitors.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr int kDatingScene = 39;
constexpr int kDay = 5;

// From the last choice in the closet to the first question: the cat's flourish, the closet's exit and the opening.
constexpr float kToFirstQuestion = 2.5f + 3 + 7;
constexpr float kAnswer = 1 + 3.5f + 1 + 3.5f;  ///< Her line and the reply.

const cast::Suitor& Named(const std::string& name) {
  for (const cast::Suitor& suitor : cast::Suitors()) {
    if (suitor.person.name == name) return suitor;
  }
  throw std::runtime_error("nobody is called " + name);
}

void OpenTheApp(Player& player) {
  ReachStartScreen(player);
  player.Tap("Dates");
  player.WaitForScene(kDatingScene);
}

void CloseTheApp(Player& player) {
  player.Tap("Close app");
  player.WaitForScene(kDay);
}

/// Swipes the top card, far enough to count.
void Swipe(Player& player, const std::string& name, bool like) {
  const Vec2 from = player.Aim(name + "'s card/card");
  player.Drag({from, from + Vec2(like ? 180 : -180, 0), from + Vec2(like ? 360 : -360, 0)}, 0.5f);
}

/// Takes the cat's free ideas, and goes on to the date.
void DressWithTheCat(Player& player) {
  player.Tap("hair ideas/left idea");
  player.Tap("dress ideas/left idea", 6);
}

/// Answers so that the date goes well or badly, and waits for its ending.
void Talk(Player& player, const cast::DateScript& script, bool well) {
  int question = 0;
  for (bool first = true;; first = false) {
    const auto& answers = script.questions[question];
    const auto chosen = std::find_if(answers.begin(), answers.end(), [&](const cast::DateAnswer& answer) {
      return answer.next != cast::DateAnswer::kEnds ? question == 0 : answer.good == well;
    });
    Expect(chosen != answers.end(), "an answer that leads the way wanted");
    Await(player, chosen->choice, first ? kToFirstQuestion : 1);
    player.Tap(chosen->choice);
    if (chosen->next == cast::DateAnswer::kEnds) {
      Await(player, well ? "good date" : "bad date", kAnswer + 2 + (chosen->leaves ? 0.5f : 0));
      break;
    }
    player.Wait(kAnswer);
    question = chosen->next;
  }
  player.WaitFor("match list", 6);
}

void LikeAndDateWell(Player& player) {
  OpenTheApp(player);
  Swipe(player, "Leo", true);
  player.WaitFor("match panel", 2);
  DressWithTheCat(player);
  Talk(player, Named("Leo").first, true);
  player.WaitFor("Second date");
  CloseTheApp(player);
}

const Walkthrough walkthrough({
    {.scene = kDatingScene,
     .name = "a like and a lovely date",
     .outcome = Outcome::Return,
     .play = LikeAndDateWell,
     .fromDay = kDay},
});

}  // namespace
}  // namespace vow
