#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

namespace vow {

/// One labelled picture. It is built in a scene of its own, played for a while, and drawn.
struct Exhibit {
  std::string label;
  std::function<void(Object& stage)> build;
  /// The camera looks at `target`, along +z and a little down, and shows `height` metres there.
  Vec3 target{0, 0.95f, 0};
  float height = 2.3f;
  float pitch = 8;  ///< Degrees down.
  float yaw = 0;
  /// `build` makes the camera itself.
  bool ownCamera = false;
  /// Seconds after waking. Each moment is a picture of its own.
  std::vector<float> moments{0.1f};
};

/// A PNG of exhibits in rows.
struct Sheet {
  std::string name;
  std::vector<Exhibit> exhibits;
  glm::ivec2 cell{250, 330};  ///< Pixels. A cell of 9:16 or taller shows the whole screen; others, its middle.
  int columns = 6;
};

struct Gallery {
  std::vector<Sheet> sheets;
  std::vector<AudioClip> sounds;
};

/// Each file of this folder adds its part with one of these, at namespace scope.
struct GalleryWing {
  explicit GalleryWing(void (*fill)(Gallery&));
};

}  // namespace vow
