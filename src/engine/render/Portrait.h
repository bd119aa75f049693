#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace vow {

/// What a rendered texture shows: `Texture(Portrait{.subject = bride, .eye = {0, 1.2f, 2}, .lookAt = {0, 1.1f, 0}})`.
/// It is not taken until something on the screen draws it.
struct Portrait {
  /// This object, even while hidden, and what is shown under it; lit from the viewer's side.
  Ref<Object> subject;
  Vec3 eye{0, 1, 3};       ///< In the subject's own space.
  Vec3 lookAt{0, 1, 0};    ///< Likewise.
  float fieldOfView = 30;  ///< Vertical.
  Color background = kClear;

  /// In place of all the above: what this camera sees of the scene. It should not be a main camera.
  Ref<Camera> camera;

  glm::ivec2 size{256, 256};
  bool live = false;  ///< Taken for every drawn frame, rather than once and at each Texture::Retake.
};

}  // namespace vow
