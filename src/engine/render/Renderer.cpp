/*
 * Has a Pipeline draw, then takes the finished framebuffer of the Stage it returns and copies it
 * to the window, reads it into a bitmap or just waits for it. The window and offscreen paths
 * differ in the size and the flag that they pass.
 */
#include "engine/render/Renderer.h"

#include "engine/input/Screen.h"
#include "engine/render/backend/Pipeline.h"

namespace vow {
namespace {

constexpr Color kBarColor = 0x2A1628;

}  // namespace

Renderer::Renderer() : pipeline_(std::make_unique<Pipeline>()) {
  if (IsSoftwareRenderer()) quality = {.shadows = false, .multisampling = false};
}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow() {
  const Rect viewport = TheEngine().Get<Screen>().Viewport();
  const glm::ivec2 corner = glm::round(viewport.min);
  // Both corners are rounded before they are subtracted, so that size and position agree: a side
  // from 10.4 to 20.6 runs from 10 to 21 and is 11 pixels long, where rounding its length would
  // give 10.
  const Stage& stage = pipeline_->Draw(glm::ivec2(glm::round(viewport.max)) - corner, quality, false);
  const glm::ivec2 end = corner + stage.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, stage.finished);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, stage.size.x, stage.size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawOffscreen(glm::ivec2 pixels) {
  pipeline_->Draw(pixels, quality, true);
  glFinish();
}

Bitmap Renderer::Capture(glm::ivec2 pixels) {
  const Stage& stage = pipeline_->Draw(pixels, quality, true);
  Bitmap picture(stage.size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, stage.finished);
  // Four bytes a texel keep each row a multiple of four, OpenGL's default pack alignment, so the
  // rows arrive without padding.
  glReadPixels(0, 0, stage.size.x, stage.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());
  if (const GLenum error = glGetError()) ReportError("OpenGL reports error {:#x}", error);
  return picture;
}

float Renderer::Prepare(Scene& scene) { return pipeline_->Prepare(scene.Root()); }

void Renderer::DropCaches() { pipeline_->DropCaches(); }

const RenderStats& Renderer::Stats() const { return pipeline_->stats; }

}  // namespace vow
