#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/Random.h"
#include "player/Player.h"

namespace vow {

/// Plays at random: taps, double taps, drags, holds and typing, half of them aimed at what can be touched.
class Monkey : public Tracked {
 public:
  Monkey(Player& player, std::uint64_t seed);

  /// Throws PlayFailure on a reported error, on a balance that has fallen below zero, on a second ending, or in a dead
  /// end: a view that has not changed for a minute, although each thing in it that can be touched was tapped meanwhile.
  /// (A tutorial that waits for one button is no dead end while that button has not been tried.)
  void Play(float minutes);

  int Touches() const { return touches_; }
  /// The game seconds spent in each scene.
  const std::map<int, double>& SecondsByScene() const { return seconds_; }

 private:
  void Act();
  Vec2 Anywhere();
  /// A place on something that can be touched, chosen at random, and its name.
  Vec2 Target(std::string& name);
  /// Whether each thing that can be touched now was tapped since the view last changed.
  bool TappedAll() const;
  /// Whether a second ending showed: both panels at once, or one after another in the same level.
  bool EndedTwice();
  void Check();

  Player& player_;
  Random random_;
  int touches_ = 0;
  std::map<int, double> seconds_;
  double lastLook_ = 0;
  int lowestMoney_ = 0;  ///< Zero, unless the save began lower.
  int lowestTickets_ = 0;
  std::vector<std::string> view_;  ///< What showed and could be touched at the last look.
  double viewSince_ = 0;
  std::set<std::string> tapped_;  ///< Names aimed at by a tap since the view last changed.
  Ref<Object> endedLevel_;        ///< The scene whose ending showed last, while it stands.
  bool endingShown_ = false;
};

}  // namespace vow
