#pragma once

#include "engine/scene/Object.h"

namespace vow {

class Image;
class XRayController;

/// A magnifying glass that a finger holds by its handle, over a scene seen from above: a drag lens, and a radar that
/// looks through the middle of its glass, with a ring round the glass that fills as it finds.
struct SearchLens {
  XRayController& lens;  ///< Disabled.
  Object& radar;         ///< For the radar to go on; it has the search's sound.
  Image& fill;           ///< For the radar to fill; shown while the finger moves the lens.
};

/// Under `parent`, which shows it, resting low in the view of the camera `eye` until a finger takes it. Its radar
/// reaches `reach` metres past the glass; its hints go under `level`.
SearchLens AddSearchLens(Object& parent, Object& level, const Object& eye, float reach);

}  // namespace vow
