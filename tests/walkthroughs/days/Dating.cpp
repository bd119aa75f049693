#include "content/cast/stories/Suitors.h"
#include "content/kit/sound/Sfx.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr int kDatingScene = 39;
constexpr int kDay = 5;

// To the first question: the closet's exit and the opening, and before them the cat's flourish at her last idea.
constexpr float kFromExit = 2.5f + 0.5f + 7;
constexpr float kFromLastIdea = 2.5f + kFromExit;
constexpr float kLine = 3.5f;  ///< Each line of an answer.

const cast::Suitor& Named(const std::string& name) {
  for (const cast::Suitor& suitor : cast::Suitors()) {
    if (suitor.person.name == name) return suitor;
  }
  throw std::runtime_error("nobody is called " + name);
}

void OpenTheApp(Player& player) {
  ReachStartScreen(player);
  Expect(player.Sees("free date badge"), "the badge of a free date");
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
  player.WaitUntil([&] { return player.Hears(sfx::Whoosh()) && player.Feels(); }, "the card's whoosh and buzz", 0.2f);
}

/// Takes the cat's free ideas, and goes on to the date.
void DressWithTheCat(Player& player) {
  player.Tap("hair ideas/left idea");
  player.Tap("dress ideas/left idea", 6);
}

enum class Ending { Well, Badly, WalkOut };

/// Answers so that the date ends so, and waits for its ending.
void Talk(Player& player, const cast::DateScript& script, Ending ending, float toFirstQuestion = kFromLastIdea) {
  const bool well = ending == Ending::Well;
  // The opening line comes 3 s into the opening, and the first question 4 s after it.
  Hear(player, script.opening, toFirstQuestion - 4);
  int question = 0;
  for (bool first = true;; first = false) {
    const auto& answers = script.questions[question];
    const auto chosen = std::find_if(answers.begin(), answers.end(), [&](const cast::DateAnswer& answer) {
      if (ending == Ending::WalkOut) return answer.leaves;
      return answer.next != cast::DateAnswer::kEnds ? question == 0 : answer.good == well;
    });
    Expect(chosen != answers.end(), "an answer that leads the way wanted");
    Await(player, chosen->choice, first ? 4 : kLine + 1);
    player.Tap(chosen->choice);
    Hear(player, chosen->her, 1);
    Hear(player, chosen->reply, kLine + 1);
    if (chosen->next == cast::DateAnswer::kEnds) {
      Await(player, well ? "good date" : "bad date", kLine + 2 + (chosen->leaves ? 0.5f : 0));
      break;
    }
    question = chosen->next;
  }
  player.WaitForAny({"match list", "Rematch"}, 6);
}

void Like(Player& player, const std::string& name) { player.Tap(name + "'s card/Like"); }
void Pass(Player& player, const std::string& name) { player.Tap(name + "'s card/Pass"); }

/// What a pass leaves on top.
void Next(Player& player, const std::string& name) { player.WaitFor(name + "'s card/card", 2); }

void LikeAndDateWell(Player& player) {
  OpenTheApp(player);
  Swipe(player, "Leo", true);
  player.WaitToRead("It's a match!", 0.8f);
  DressWithTheCat(player);
  Talk(player, Named("Leo").first, Ending::Well);
  player.WaitFor("Second date");
  CloseTheApp(player);
}

/// The cat's other ideas, and her dearer ones, for tickets, and a dress of the closet's own for money: then a date that
/// goes wrong, and goes well the next time.
void ByTicket(Player& player) {
  OpenTheApp(player);
  Swipe(player, "Leo", false);
  Next(player, "Kai");
  Like(player, "Kai");
  player.Tap("New ideas", 6);
  PayByTicket(player);
  player.Tap("hair ideas/right idea", 2);
  PayByTicket(player);
  player.Tap("tiles/Sunshine");
  player.WaitFor("tiles/Sunshine/selected", 2);
  player.Tap("dress ideas/left idea", 6);
  Talk(player, Named("Kai").first, Ending::Badly);

  player.Tap("Kai/Try again");
  PayByTicket(player);
  Await(player, "closet screen", 4);
  player.Tap("Go! 💕");
  Talk(player, Named("Kai").first, Ending::Well, kFromExit);

  player.Tap("Kai/Second date");
  PayByTicket(player);
  player.Tap("hair ideas/left idea", 6);
  player.Tap("dress ideas/left idea", 6);
  Talk(player, Named("Kai").second, Ending::Well);
  player.WaitFor("Kai/Coming soon");

  player.Tap("New match");
  PayByTicket(player);
  Next(player, "Leo");
  CloseTheApp(player);
}

/// The same for videos, with a dress of the closet's own bought by video.
void ByVideo(Player& player) {
  OpenTheApp(player);
  Like(player, "Leo");
  player.Tap("New ideas", 6);
  WatchVideo(player);
  player.Tap("hair ideas/right idea", 2);
  WatchVideo(player);
  player.WaitFor("dress ideas", 5);
  player.ScrollTo("tiles/Ballerina");
  player.Tap("tiles/Ballerina");
  WatchVideo(player);
  player.WaitFor("tiles/Ballerina/selected", 2);
  player.Tap("Go! 💕");
  Talk(player, Named("Leo").first, Ending::Well, kFromExit);

  player.Tap("Leo/Second date");
  WatchVideo(player);
  player.Tap("Go! 💕", 6);
  Talk(player, Named("Leo").second, Ending::Badly, kFromExit);
  player.WaitFor("Leo/Coming soon");

  player.Tap("New match");
  WatchVideo(player);
  Next(player, "Kai");
  CloseTheApp(player);
}

/// Before its time the phone offers a visit for a video; a person passed is back at the next visit.
void EarlyForAVideo(Player& player) {
  ReachStartScreen(player);
  Expect(!player.Sees("free date badge"), "no free date yet");
  for (int visit = 0; visit < 2; ++visit) {
    player.Tap("Dates");
    player.Tap("Open now");
    WatchVideo(player);
    player.WaitForScene(kDatingScene);
    Swipe(player, "Leo", false);
    Next(player, "Kai");
    CloseTheApp(player);
    ReachStartScreen(player);
  }
}

/// Passing everyone brings the rematch, which shuffles them all back in.
void PassEveryone(Player& player) {
  OpenTheApp(player);
  for (const cast::Suitor& suitor : cast::Suitors()) Pass(player, suitor.person.name);
  Await(player, "Rematch", 0.8f);
  player.Tap("Rematch");
  player.WaitFor("Leo's card/card");
  CloseTheApp(player);
}

/// Or goes back to the day from there.
void PassEveryoneAndLeave(Player& player) {
  OpenTheApp(player);
  for (const cast::Suitor& suitor : cast::Suitors()) Pass(player, suitor.person.name);
  player.Tap("Back to work");
  player.WaitForScene(kDay);
}

/// Liking the last one left ends the pile. After the rematch only the match list is left.
void LikeTheLastOne(Player& player) {
  OpenTheApp(player);
  Like(player, "Felix");
  player.Tap("hair ideas/left idea", 6);
  player.Tap("dress ideas/left idea", 6);
  Talk(player, Named("Felix").first, Ending::WalkOut);
  player.Tap("Rematch");
  for (const cast::Suitor& suitor : cast::Suitors()) {
    player.ScrollTo(suitor.person.name + "/portrait");
    player.WaitFor(suitor.person.name + "/portrait", 2);
  }
  Expect(!player.Sees("New match"), "nobody new left to match");
  player.ScrollTo("Felix/Try again");
  player.Tap("Felix/Try again");
  PayByTicket(player);
  player.Tap("Go! 💕", 6);
  Talk(player, Named("Felix").first, Ending::Well, kFromExit);
  player.ScrollTo("Felix/Second date");
  player.WaitFor("Felix/Second date");
  CloseTheApp(player);
}

SavedValues LikedAllBut(int left) {
  SavedValues save{{"DateCat", 1}, {"Ticket", 1}};
  for (int i = 0; i < int(cast::Suitors().size()) - left; ++i) {
    for (const char* key : {"MatchedElement", "DateAlreadyChoosen", "AlreadyDated"}) save[key + std::to_string(i)] = 1;
  }
  return save;
}

Way Visit(std::string name, Step play, SavedValues save = {}) {
  return {.scene = kDatingScene,
          .name = std::move(name),
          .outcome = Outcome::Return,
          .play = std::move(play),
          .save = std::move(save),
          .fromDay = kDay};
}

const Walkthrough walkthrough({
    Visit("a like and a lovely date", LikeAndDateWell),
    Visit("tickets for the cat, the list and a new match", ByTicket, {{"Ticket", 5}, {"PlayerMoney", 100}}),
    Visit("videos for the cat, the closet, the list and a new match", ByVideo),
    Visit("early for a video, twice", EarlyForAVideo, {{"DateSceneBeforeIndex", 4}}),
    Visit("pass everyone, and rematch", PassEveryone),
    Visit("pass everyone, and back to work", PassEveryoneAndLeave),
    Visit("like the last one", LikeTheLastOne, LikedAllBut(1)),
});

}  // namespace
}  // namespace vow
