#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace vow {

/// Soft and never grey. The defaults suit a bright room seen along +z.
struct Light {
  Vec3 toSun{-0.42f, 0.76f, -0.72f};
  Color sun{0.26f, 0.25f, 0.13f};      ///< Added on the sunny side.
  Color sky{0.80f, 0.78f, 0.90f};      ///< On what faces up.
  Color ground{0.80f, 0.68f, 0.72f};   ///< On what faces down.
  Color rim{0.36f, 0.32f, 0.30f};      ///< Added at the edges of figures.
  Color haze{1, 0.91f, 0.93f, 0.17f};  ///< Its alpha is the most that it covers.
  float hazeStart = 5.2f;              ///< Metres from the camera.
  float hazeEnd = 12;
  float shadowDistance = 10;  ///< Metres from the camera. Shorter is sharper.
};

/// The light of a set. Of those that are active, the last in the hierarchy counts.
class Lighting : public Component, public Light {
 public:
  explicit Lighting(const Light& light = {}) : Light(light) {}
};

}  // namespace vow
