#pragma once

#include <optional>
#include <string>
#include <vector>

#include "walkthroughs/Playthrough.h"

namespace vow {

enum class Outcome {
  Win,
  Fail,
  Next,    ///< The game went on to another day without a panel.
  Return,  ///< The game went back to where it was, on the same day.
};

const char* NameOf(Outcome outcome);

/// A stretch of play.
using Step = std::function<void(Player&)>;

/// A short walkthrough of one scene.
struct Way {
  int scene = 0;
  std::string name;
  Outcome outcome = Outcome::Win;
  /// Begins as the loader hands over. It need only make the last touch: the ending is then waited for.
  Step play;
  SavedValues save;  ///< On top of the save of a player who has come that far.
  /// The day on which it begins, where the scene is reached from another: a shop, or direct play.
  std::optional<int> fromDay;
  /// The launch's seed, for a way that rides on chance. Such a way checks by sight that its chance came.
  std::uint64_t seed = 1;
};

/// Each file under days/ puts its ways into the table with one of these, at namespace scope.
struct Walkthrough {
  explicit Walkthrough(const std::vector<Way>& ways);
};

/// Every way through the game, by scene. A scene's first way is the one that is benchmarked.
const std::vector<Way>& AllWays();

struct WayResult {
  std::optional<Outcome> outcome;
  std::string failure;  ///< Why the player gave up, if so.
  float gameSeconds = 0;
};

/// The save that a way begins with.
SavedValues SaveFor(const Way& way);
/// Plays a way in a game that has just been launched, or has just come to the day on which the way begins.
WayResult PlayWay(const Way& way, Player& player);

}  // namespace vow
