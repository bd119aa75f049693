#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.h"
#include "playtest/Commands.h"
#include "playtest/Support.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr int kLaps = 2;
constexpr int kDaysPerSitting = 4;
constexpr glm::ivec2 kWindow{270, 480};
constexpr int kFramesPerDrawing = 300;

/// The day's first way that ends it well.
const Way& WayThrough(int scene) {
  for (const Way* way : WaysOf(std::to_string(scene))) {
    if (!way->fromDay && (way->outcome == Outcome::Win || way->outcome == Outcome::Next)) return *way;
  }
  throw PlayFailure(fmt::format("no way wins scene {}", scene));
}

/// Leaves the player at the start of the next day.
void PlayDay(Player& player) {
  const Way& way = WayThrough(player.SceneIndex());
  const WayResult result = PlayWay(way, player);
  if (!result.failure.empty()) throw PlayFailure(result.failure);
  Expect(result.outcome == way.outcome, fmt::format("scene {} ends in {}", way.scene, NameOf(way.outcome)));
  if (way.outcome == Outcome::Win) CollectReward(player);
}

void PassLoader(Player& player) {
  player.WaitUntil([&] { return player.SceneIndex() > 0; }, "the loader");
}

void QuitAndComeBack(Playthrough& game) {
  const auto progress = [] {
    return std::array{Prefs().GetInt("Day"), Prefs().GetInt("CurrentLevel"), Prefs().GetInt("PlayerMoney")};
  };
  const auto before = progress();
  game.Relaunch(std::chrono::hours(24));
  PassLoader(game);
  // On the second lap the saved level trails the one being played, and so may rest on the day off.
  Expect(progress() == before || (game.SceneIndex() == before[1] + 1 && progress()[2] == before[2]),
         "the game goes on where it was left");
}

}  // namespace

bool CampaignCommand() {
  const Stopwatch wall;
  // Drawn now and then, so that the memory of meshes and textures counts.
  Studio studio;
  Playthrough game({.window = kWindow});
  game.afterFrame.Add([&] {
    if (Time().frame % kFramesPerDrawing == 0 && !TheEngine().SceneIsNew()) studio.renderer.DrawOffscreen(kWindow);
  });

  PassLoader(game);
  int days = 0;
  for (int lap = 1; lap <= kLaps; ++lap) {
    for (bool wrapped = false; !wrapped;) {
      if (days > 0 && days % kDaysPerSitting == 0) QuitAndComeBack(game);
      const int scene = game.SceneIndex();
      PlayDay(game);
      ++days;
      wrapped = game.SceneIndex() < scene;
    }
    PrintLine({{"lap", lap},
               {"days", days},
               {"errors", ErrorCount()},
               {"wall_s", Rounded(wall.Seconds())},
               {"rss_mb", Rounded(ResidentMegabytes())}});
  }
  return TakeErrors().empty();
}

}  // namespace vow
