#pragma once

#include "engine/scene/Object.h"

namespace vow {

struct Frame;

/// The dressing room, out of sight of the day's own set, with the heroine and her pet showing off each new choice.
/// While shown it has the screen: it brings its own camera and light. It starts hidden.
Object& AddFittingStage(const Frame& frame);

/// A view of the stage that leaves the lower half of the screen free. `parent` is unmoved.
void AddFittingShot(Object& parent, bool favoursPet);

}  // namespace vow
