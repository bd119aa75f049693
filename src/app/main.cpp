/*
 * Runs the game from start to exit. Play checks the assets, opens the window, installs the
 * services in the engine and only then loads scene 0, the loader, before the main loop takes over.
 * A std::exception thrown on that path ends in main, which prints its reason and returns
 * EXIT_FAILURE.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <stdexcept>

#include "content/BuildList.h"
#include "content/kit/sound/AllSounds.h"
#include "content/screens/Adverts.h"
#include "engine/audio/AudioMixer.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLayout.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "platform/Providers.h"

namespace vow {
namespace {

// Adding the zone's offset makes the count read as local clock time: at 12:00 UTC with tm_gmtoff
// 7200, the result reads 14:00.
LocalTime WallClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

// Fonts come first in the list, so the message names a font whenever one is missing.
void RequireAssets() {
  std::vector<std::string> missing = MissingFontFiles();
  for (const std::string& file : MissingSoundFiles()) missing.push_back(file);
  if (missing.empty()) return;
  throw std::runtime_error(
      fmt::format("Missing assets: {}, among them {}. Run ./play to build them.", missing.size(), missing.front()));
}

void Play() {
  RequireAssets();
  Window window("Vow or Never");
  Renderer renderer;

  Engine engine({.scenes = TheBuildList(), .seed = std::random_device()(), .calendar = WallClock});
  engine.Install(std::make_unique<Preferences>(DataFolder()));
  engine.Install(std::make_unique<AudioMixer>(AudioDevice::Open()));
  engine.Install(std::make_unique<Haptics>(OpenMotor()));
  InstallBuiltInProviders(DataFolder());
  InstallAdverts();

  engine.LoadScene(0);
  RunMainLoop(window, renderer);
}

}  // namespace
}  // namespace vow

int main() {
  try {
    vow::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& reason) {
    fmt::print(stderr, "Vow or Never cannot run. {}\n", reason.what());
    return EXIT_FAILURE;
  }
}
