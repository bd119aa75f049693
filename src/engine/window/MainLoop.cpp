/*
 * Polls the window, asks the pacer how many engine steps the elapsed time owes, runs them, then
 * draws and swaps once. Several steps can thus share one picture.
 */
#include "engine/window/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

namespace vow {

void RunMainLoop(Window& window, Renderer& renderer) {
  using namespace std::chrono;
  Engine& engine = TheEngine();
  engine.prepareScene = [&renderer](Scene& scene) { return renderer.Prepare(scene); };

  FramePacer pacer;
  auto last = steady_clock::now();
  while (window.Poll()) {
    const auto now = steady_clock::now();
    const int frames = pacer.FramesOwed(duration<double>(now - std::exchange(last, now)).count());
    // Nothing is owed yet, so the picture stands; the short sleep keeps the loop from spinning.
    if (frames == 0) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    TheInput().SpreadOver(frames);
    for (int frame = 0; frame < frames; ++frame) engine.Step();
    // A new scene is not shown before its components have started and its camera is in place.
    if (engine.SceneIsNew()) engine.Step();
    renderer.DrawToWindow();
    window.Swap();
  }
  // The hook holds a reference to `renderer`, which the engine may outlive.
  engine.prepareScene = nullptr;
}

}  // namespace vow
