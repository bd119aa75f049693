/*
 * Builds the framebuffers for one picture. Without multisampling the world is drawn straight into
 * `roughColor`; with it, into renderbuffers that Resolve must bring there before anything reads
 * it.
 */
#include "engine/render/backend/Stage.h"

namespace vow {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3 has that many.

void Allocate(GLuint renderbuffer, GLenum format, glm::ivec2 size, bool multisampled) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  // Zero samples gives ordinary storage, so one call serves both kinds.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? kSamples : 0, format, size.x, size.y);
}

void Attach(GLuint framebuffer, GLenum attachment, GLuint renderbuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Stage::Stage(glm::ivec2 pixels, bool withMultisampling) : size(pixels), multisampled(withMultisampling) {
  AttachTexture(finished, GL_COLOR_ATTACHMENT0, finishedColor, GL_RGBA8, size);
  AttachTexture(multisampled ? resolved : rough, GL_COLOR_ATTACHMENT0, roughColor, GL_RGBA8, size);
  Allocate(depth, GL_DEPTH_COMPONENT24, size, multisampled);
  Attach(rough, GL_DEPTH_ATTACHMENT, depth);
  if (multisampled) {
    Allocate(samples, GL_RGBA8, size, true);
    Attach(rough, GL_COLOR_ATTACHMENT0, samples);
  } else {
    // Sheer layers are painted here after the composite, and still have to be hidden by the solids
    // in front of them.
    Attach(finished, GL_DEPTH_ATTACHMENT, depth);
  }
}

// Leaves `resolved` bound for drawing, so the caller must bind its next target.
void Stage::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, rough);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace vow
