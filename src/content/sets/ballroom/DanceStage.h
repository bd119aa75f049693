#pragma once

#include "content/kit/figure/Person.h"
#include "engine/scene/Object.h"

namespace vow {

class DanceLearnController;

struct DanceStage {
  Ref<Object> root;             ///< The ballroom, hidden until the fade.
  Ref<Object> camera;           ///< On the dance floor, hidden.
  DanceLearnController& learn;  ///< Disabled until the dance starts.
};

/// The ballroom far from everything else under `set`, the heroine and `partner` on its floor, and the dance's bar
/// on a screen under `level`.
DanceStage AddDanceStage(Object& set, Object& level, const Person& partner);

}  // namespace vow
