#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace vow {

class Pipeline;
class Scene;

struct Quality {
  bool shadows = true;
  bool multisampling = true;  ///< Without it, a cheaper filter smooths the edges.
};

/// Of the last drawn frame.
struct RenderStats {
  int draws = 0;      ///< In all passes.
  int triangles = 0;  ///< Of the world, in the main pass.
};

/// Draws the running engine's scene through its main camera, and the screen's canvases over it. It needs a current
/// OpenGL ES 3 context for all its life, and may outlive any number of engines.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Starts all on, or all off on a software renderer.
  Quality quality;

  /// Into the window, at Screen::Viewport with bars around it. The caller swaps.
  void DrawToWindow();
  /// Into a buffer of that many pixels, and waits until it is done.
  void DrawOffscreen(glm::ivec2 pixels);
  /// Draws offscreen and reads the picture back.
  Bitmap Capture(glm::ivec2 pixels);

  /// Meshes and paints, on worker threads, what a built scene shows. Returns how far that is, 0 to 1.
  /// For Engine::prepareScene.
  float Prepare(Scene& scene);
  /// Lets go of every mesh and texture, so that the next scene loads cold.
  void DropCaches();

  const RenderStats& Stats() const;

 private:
  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace vow
