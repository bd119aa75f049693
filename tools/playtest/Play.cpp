/*
 * Lists the ways by scene, or plays the chosen ones and prints a result line for each. PlayCommand
 * picks the ways and makes a Studio if pictures are wanted; Play then runs each way in a fresh
 * Playthrough, with a Photographer hooked to the player's touches and frames. A way passes when it
 * logs no errors, has no failure and ends in its expected outcome.
 */
#include <nlohmann/json.hpp>

#include "content/BuildList.h"
#include "engine/input/Screen.h"
#include "playtest/Commands.h"
#include "playtest/Support.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr int kFramesBetweenShots = 180;

/// Saves a picture at each touch, every three seconds, and at the end.
class Photographer : public Tracked {
 public:
  Photographer(Renderer& renderer, Player& player, const Way& way, const PlayOptions& options)
      : renderer_(renderer), stem_(options.shots / fmt::format("{:02}-{}", way.scene, FileName(way.name))) {
    player.touching.Add(*this, [this] { Shoot("-touch"); });
    player.afterFrame.Add(*this, [this] {
      if (++frames_ % kFramesBetweenShots == 0) Shoot("");
    });
  }

  void Shoot(std::string_view mark) {
    // A skipped shot does not use up a number, so the files stay numbered without gaps.
    if (TheEngine().SceneIsNew()) return;
    // Without the bars that a wide window gets.
    const glm::ivec2 pixels = glm::round(TheEngine().Get<Screen>().Viewport().Size());
    WritePng(renderer_.Capture(pixels), fmt::format("{}-{:03}{}.png", stem_.string(), count_++, mark));
  }

 private:
  Renderer& renderer_;
  std::filesystem::path stem_;
  // Starting halfway puts the timed shots at frames 90, 270, 450 and so on.
  int frames_ = kFramesBetweenShots / 2;
  int count_ = 0;
};

bool Play(const Way& way, const PlayOptions& options, Studio* studio) {
  const Stopwatch wall;
  WayResult result;
  {
    Playthrough game({.save = SaveFor(way), .seed = way.seed, .window = options.window});
    // Declared after the game, so it is destroyed before the player that it listens to.
    std::optional<Photographer> photographer;
    if (studio) photographer.emplace(studio->renderer, game, way, options);
    result = PlayWay(way, game);
    // Must come before the block closes, while there is still a game to draw.
    if (photographer) photographer->Shoot("-end");
  }
  Json line{{"index", way.scene},
            {"way", way.name},
            {"outcome", result.outcome ? Json(NameOf(*result.outcome)) : Json()},
            {"game_s", Rounded(result.gameSeconds)},
            {"wall_s", std::round(wall.Seconds() * 1000) / 1000},
            {"errors", ErrorCount()}};
  if (!result.failure.empty()) line["failure"] = result.failure;
  // An empty outcome also differs from the expected one, so a way that never ended prints both a
  // null outcome and this.
  if (result.outcome != way.outcome) line["expected"] = NameOf(way.outcome);
  PrintLine(line);
  return TakeErrors().empty() && result.failure.empty() && result.outcome == way.outcome;
}

}  // namespace

bool ListCommand() {
  // Ways refer to scenes by their position in the build list, so the count must advance for each
  // entry, also for one without ways.
  int index = 0;
  for (const SceneEntry& scene : TheBuildList()) {
    Json names = Json::array();
    for (const Way& way : AllWays()) {
      if (way.scene == index) names.push_back(way.name);
    }
    PrintLine({{"index", index++}, {"name", scene.name}, {"ways", names}});
  }
  return true;
}

bool PlayCommand(const PlayOptions& options) {
  std::vector<const Way*> ways = WaysOf(options.scenes);
  if (!options.way.empty()) std::erase_if(ways, [&](const Way* way) { return way->name != options.way; });
  // WaysOf has thrown already if the scene has no ways, so an empty list here means that the name
  // matched none.
  if (ways.empty()) throw std::runtime_error("there is no way called " + options.way);

  std::optional<Studio> studio;
  if (!options.shots.empty()) studio.emplace().renderer.quality = {.shadows = true, .multisampling = true};
  bool allWell = true;
  // Play stands before the && so that the remaining ways still run after one has failed.
  for (const Way* way : ways) allWell = Play(*way, options, studio ? &*studio : nullptr) && allWell;
  return allWell;
}

}  // namespace vow
