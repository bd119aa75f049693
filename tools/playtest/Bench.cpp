#include <nlohmann/json.hpp>

#include "playtest/Commands.h"
#include "playtest/Support.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr glm::ivec2 kWindow{540, 960};
constexpr int kMostFramesPerDrawing = 10;
/// A short scene is drawn more often, or the driver's one-time compiling of a shader would be its median.
constexpr int kFewestDrawings = 30;

/// From the request for a scene to its first drawn frame.
double ColdLoadSeconds(const Way& way, Renderer& renderer) {
  Playthrough game({.save = SaveFor(way), .seed = way.seed, .window = kWindow});
  if (way.scene != 0) game.Wait(kFrameSeconds);
  renderer.DropCaches();
  const Stopwatch watch;
  TheEngine().LoadScene(way.scene);
  game.WaitForScene(way.scene);
  renderer.DrawOffscreen(kWindow);
  return watch.Seconds();
}

/// Plays a way, and calls `measure` after each frame of its own scene with the watch that the frame started.
bool PlayMeasured(const Way& way, const std::function<void(const Stopwatch&)>& measure) {
  Playthrough game({.save = SaveFor(way), .seed = way.seed, .window = kWindow});
  Stopwatch watch;
  // Building the next scene is part of that scene's load, also when the loader does it a frame ahead.
  bool builtNext = false;
  TheEngine().prepareScene = [&](Scene&) {
    builtNext = true;
    return 1.f;
  };
  game.beforeFrame.Add([&] { watch = {}; });
  game.afterFrame.Add([&] {
    const bool loading = std::exchange(builtNext, false) || TheEngine().SceneIsNew();
    if (game.SceneIndex() == way.scene && !loading) measure(watch);
  });
  return PlayWay(way, game).outcome == way.outcome;
}

bool Bench(const Way& way, Renderer& renderer) {
  const double loadSeconds = ColdLoadSeconds(way, renderer);

  int frames = 0;
  PlayMeasured(way, [&](const Stopwatch&) { ++frames; });
  const int framesPerDrawing = std::clamp(frames / kFewestDrawings, 1, kMostFramesPerDrawing);
  int frame = 0;
  std::vector<double> drawnSeconds;
  RenderStats peak;
  double peakMegabytes = 0;
  const bool drawn = PlayMeasured(way, [&](const Stopwatch& watch) {
    if (frame++ % framesPerDrawing != 0) return;
    renderer.DrawOffscreen(kWindow);
    drawnSeconds.push_back(watch.Seconds());
    peak.draws = std::max(peak.draws, renderer.Stats().draws);
    peak.triangles = std::max(peak.triangles, renderer.Stats().triangles);
    peakMegabytes = std::max(peakMegabytes, ResidentMegabytes());
  });
  std::sort(drawnSeconds.begin(), drawnSeconds.end());

  // Last, when the workers have long finished what the load left them.
  double stepSeconds = 0;
  const bool stepped = PlayMeasured(way, [&](const Stopwatch& watch) { stepSeconds += watch.Seconds(); });

  PrintLine({{"index", way.scene},
             {"load_ms", Rounded(loadSeconds * 1e3)},
             {"step_us", Rounded(stepSeconds / frames * 1e6)},
             {"frame_ms", Rounded(At(drawnSeconds, int(drawnSeconds.size() / 2)) * 1e3)},
             {"draws", peak.draws},
             {"triangles", peak.triangles},
             {"rss_mb", Rounded(peakMegabytes)}});
  return TakeErrors().empty() && stepped && drawn;
}

}  // namespace

bool BenchCommand(const std::string& scenes) {
  Studio studio;
  bool allWell = true;
  int lastScene = -1;
  for (const Way* way : WaysOf(scenes)) {
    if (std::exchange(lastScene, way->scene) != way->scene) allWell = Bench(*way, studio.renderer) && allWell;
  }
  return allWell;
}

}  // namespace vow
