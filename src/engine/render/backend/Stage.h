#pragma once

#include "engine/render/backend/Gl.h"

namespace vow {

/// The buffers that one picture is painted in. The world goes first into `rough`, and from there, with its edges
/// smoothed and its background behind it, into `finished`.
struct Stage {
  Stage(glm::ivec2 pixels, bool withMultisampling);

  /// Brings a multisampled world into `roughColor`.
  void Resolve() const;

  const glm::ivec2 size;
  const bool multisampled;
  GlFramebuffer rough;
  GlFramebuffer resolved;
  GlFramebuffer finished;  ///< It shares the world's depth, unless that is multisampled.
  GlTexture roughColor;
  GlTexture finishedColor;
  GlRenderbuffer samples;
  GlRenderbuffer depth;
};

}  // namespace vow
