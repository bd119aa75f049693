#pragma once

#include <set>
#include <string>

#include "engine/base/Random.h"
#include "player/Player.h"

namespace vow {

/// Plays at random: taps, double taps, drags, holds and typing, half of them aimed at what can be touched.
class Monkey : public Tracked {
 public:
  Monkey(Player& player, std::uint64_t seed);

  /// Throws PlayFailure on a reported error, on a balance that has fallen below zero, or in a dead end.
  void Play(float minutes);

  int Touches() const { return touches_; }
  const std::set<int>& Scenes() const { return scenes_; }

 private:
  void Act();
  Vec2 Anywhere();
  Vec2 Target();
  void Check();

  Player& player_;
  Random random_;
  int touches_ = 0;
  std::set<int> scenes_;
  int lowestMoney_ = 0;  ///< Zero, unless the save began lower.
  int lowestTickets_ = 0;
  std::vector<std::string> view_;  ///< What showed and could be touched at the last look.
  double viewSince_ = 0;
};

}  // namespace vow
