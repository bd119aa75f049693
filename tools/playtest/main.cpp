/*
 * Turns the command line into one call of a playtest command and its result into the process exit
 * code. Each subcommand binds its options to locals of main and registers a callback. Nothing runs
 * until app.parse, which fills those locals first and then calls the callback of the chosen
 * subcommand. The callbacks hold references, so the locals must stay alive until parsing ends.
 */
#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "playtest/Commands.h"

int main(int argc, char** argv) {
  using namespace vow;
  SetLogLevel(LogLevel::Warning);
  CLI::App app("Plays Vow or Never without a display, on a throwaway save. Prints one JSON object a line.");
  app.require_subcommand(1);
  bool allWell = true;

  app.add_subcommand("list", "The scenes and the ways through them")->callback([&] { allWell = ListCommand(); });

  PlayOptions options;
  // Starts from the defaults in options, so leaving out --window keeps them. The range check
  // applies to each number: 32 800 is refused because of the 32.
  std::array<int, 2> window{options.window.x, options.window.y};
  CLI::App* play = app.add_subcommand("play", "Plays a scene's ways by touch");
  play->add_option("scene", options.scenes, "An index, or all")->required();
  play->add_option("--way", options.way, "Only the way of this name");
  play->add_option("--shots", options.shots, "A folder for a picture at each touch and every 3 s");
  play->add_option("--window", window, "Width and height in pixels")->check(CLI::Range(64, 4096));
  play->callback([&] {
    options.window = {window[0], window[1]};
    allWell = PlayCommand(options);
  });

  CLI::App* bench = app.add_subcommand("bench", "Measures a scene along its first way");
  // Shares options.scenes with play, which cannot clash because exactly one subcommand is accepted
  // per run.
  bench->add_option("scene", options.scenes, "An index, or all")->required();
  bench->callback([&] { allWell = BenchCommand(options.scenes); });

  app.add_subcommand("campaign", "Plays one save through every day, twice over")->callback([&] {
    allWell = CampaignCommand();
  });

  MonkeyOptions monkeyOptions;
  CLI::App* monkey = app.add_subcommand("monkey", "Plays at random, with adverts that fail; a seed replays exactly");
  monkey->add_option("--seed", monkeyOptions.seed)->required();
  monkey->add_option("--minutes", monkeyOptions.minutes, "Of game time")->required();
  monkey->add_option("--scene", monkeyOptions.scene, "Where to begin")->check(CLI::NonNegativeNumber);
  monkey->callback([&] { allWell = MonkeyCommand(monkeyOptions); });

  std::string folder;
  std::string prefix;
  CLI::App* gallery = app.add_subcommand("gallery", "Writes sheets of all that the kit holds, and its sounds");
  gallery->add_option("folder", folder)->required();
  gallery->add_option("--only", prefix, "Only the files whose names start with this");
  gallery->callback([&] { allWell = GalleryCommand(folder, prefix); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // ParseError derives from std::exception, so it must be caught first. Asking for --help also
    // lands here, and exit then prints the help and returns 0.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
