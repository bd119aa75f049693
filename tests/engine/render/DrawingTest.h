/*
 * Draws small scenes into a picture in memory and reads colours back from it, as a base for
 * drawing tests. A test adds squares, calls Draw, which steps the engine and then captures, and
 * asks Seen for the colour at a world point. The picture stays as it was until the next Draw.
 */
#pragma once

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace vow {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// A square of one metre that faces -z and shows its own colour whatever the light.
inline MeshData SquareData(Vertex like = {}) {
  MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    Vertex& vertex = data.vertices.emplace_back(like);
    // Shifts the corner from like's own position, whereas the normal, uv and glow are overwritten.
    vertex.position += Vec3(uv - 0.5f, 0);
    vertex.normal = -kForward;
    vertex.uv = uv;
    vertex.glow = 1;
  }
  return data;
}

MATCHER_P(Shows, color, "") {
  *result_listener << "which is " << arg.r << ' ' << arg.g << ' ' << arg.b;
  return glm::distance(arg.Rgb(), Color(color).Rgb()) < 0.05f;
}

/// A camera 4 m before the origin, with a black background.
class DrawingTest : public EngineTest {
 protected:
  static constexpr glm::ivec2 kPixels{135, 240};

  explicit DrawingTest(EngineConfig config = {}) : EngineTest(std::move(config)) {
    camera->backgroundTop = camera->backgroundBottom = kBlack;
  }

  MeshRenderer& AddSquare(Vec3 position, Color color) {
    return Add("square", position).Add<MeshRenderer>(Mesh(SquareData()), color);
  }

  void Draw() {
    engine.Step();
    picture = renderer.Capture(kPixels);
  }
  Color OnScreen(Vec2 place) const {
    // On a screen of 1080 by 1920 a pixel covers 8 units, so x = 540 gives 67.5, cut to 67.
    const glm::ivec2 pixel = place / ScreenSize() * Vec2(picture.size);
    return ToColor(picture.At(pixel.x, pixel.y));
  }
  Color Seen(Vec3 point) const { return OnScreen(Vec2(camera->WorldToScreen(point))); }

  // Declared before the renderer, so it is made first and destroyed after it.
  GlContext context;
  Renderer renderer;
  Ref<Camera> camera = Add("camera", {0, 0, -4}).Add<Camera>();
  Bitmap picture;
};

}  // namespace vow
