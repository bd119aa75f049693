/*
 * Lets a Monkey play for the given minutes and prints what it touched, where the time went and how
 * it failed, if it did. One seed feeds both the game and the monkey.
 */
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "playtest/Commands.h"
#include "playtest/Support.h"
#include "walkthroughs/Monkey.h"
#include "walkthroughs/Way.h"

namespace vow {

bool MonkeyCommand(const MonkeyOptions& options) {
  // Something to spend, so that the shops are played too.
  SavedValues save = SaveAtDay(options.scene, {{"PlayerMoney", 1500}, {"Ticket", 3}});
  Playthrough game({.save = options.scene > 0 ? save : SavedValues{}, .seed = options.seed, .unreliableAds = true});
  // The game starts in the loader even with a save, so this waits until it has left scene 0, and
  // loads the wanted scene if the save led elsewhere.
  if (options.scene > 0) {
    game.WaitUntil([&] { return game.SceneIndex() > 0; }, "the loader");
    if (game.SceneIndex() != options.scene) TheEngine().LoadScene(options.scene);
  }

  Monkey monkey(game, options.seed);
  std::string failure;
  // Caught here so that the touches and times up to the failure are still printed.
  try {
    monkey.Play(options.minutes);
  } catch (const PlayFailure& fault) {
    failure = fault.what();
  }
  Json seconds = Json::object();
  for (const auto& [scene, spent] : monkey.SecondsByScene()) seconds[std::to_string(scene)] = std::round(spent);
  Json line{
      {"seed", options.seed}, {"touches", monkey.Touches()}, {"seconds_by_scene", seconds}, {"errors", ErrorCount()}};
  if (!failure.empty()) line["failure"] = failure;
  PrintLine(line);
  return failure.empty();
}

}  // namespace vow
