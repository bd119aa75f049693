#pragma once

#include <memory>
#include <vector>

#include "content/kit/figure/Person.h"
#include "engine/render/PaintSurface.h"
#include "engine/scene/Object.h"

namespace vow {

/// His arm held out along +x from the shoulder at its origin, the inside of it facing -z, with the tattoo on the
/// painted upper arm and a layer for foam over it. Metres.
struct TattooArm {
  static constexpr float kLength = 0.3f;  ///< Shoulder to elbow.

  Object& root;
  PaintSurface& skin;
  PaintSurface& foam;
  /// For each texel of the two pictures, whether it began as ink.
  std::shared_ptr<const std::vector<bool>> ink;
  Color skinColor;
  /// The tattoo's bounds, as seen from the front, in the world.
  Vec3 inkLow, inkHigh;

  /// Watches the texels that began as ink, on either picture.
  ChangeCounter::Watch InkOnly() const;
  /// Takes the ink `share` of the way to bare skin, and leaves the skin alone.
  PaintSurface::Paint InkFading(float share) const;
};

/// `who`'s arm, in a sleeve of `shirt`.
TattooArm AddTattooArm(Object& parent, Vec3 position, const Person& who, Color shirt);

}  // namespace vow
