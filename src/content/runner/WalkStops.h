#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/cast/Actor.h"
#include "engine/ui/Picture.h"

namespace vow {

struct HallRoom;
struct Person;
class RunnerOffer;
class Runner_MinigameEvent;
struct Walk;

/// A row of `count` coins, from there on.
void AddCoins(const Walk& walk, float metres, int count);

/// A present with 20 coins in it.
void AddGift(const Walk& walk, float metres, std::string note);

/// Two people say something, and one of them is fibbing.
struct Fib {
  std::string emoji;
  std::string story;
  std::string fib;
  std::string truth;
};

/// The liar quiz. A walk has at most one, with an odd number of questions.
void AddQuiz(const Walk& walk, float metres, const std::vector<Fib>& fibs);

/// Someone who stands on the path and stops her for a word, each line for as long as the longest takes to read. What
/// follows is the one outcome that the day puts in `event.ExitEvent`.
struct TalkingStop {
  Runner_MinigameEvent& event;
  Actor talker;  ///< Built under the day's set, facing her, so that they can come along.
};

/// A walk has at most one.
TalkingStop AddTalkingStop(const Walk& walk, float metres, const Person& who, const std::vector<std::string>& lines);

/// A minigame offered after a talk, to be played there and then.
struct Offer {
  std::string title;
  Picture picture;
  std::string pitch;
  std::string accept = "Let's do it!";
  std::string refuse = "No, thanks";
};

/// After the talk a card offers a minigame: `add` puts the card's RunnerOffer on it, which its two buttons answer to.
/// Refused, the walk goes on.
RunnerOffer& AddOffer(const Walk& walk, const TalkingStop& stop, const Offer& offer,
                      const std::function<RunnerOffer&(Object& card)>& add);

/// After the talk they come along behind her, and take a chair of `hall` in the desk's view at the finish.
void JoinTheWalk(const Walk& walk, const TalkingStop& stop, const HallRoom& hall);

}  // namespace vow
