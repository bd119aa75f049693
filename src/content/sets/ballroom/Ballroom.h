#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// A ballroom with a lit dance floor at its origin, for two dancers who face -z from either side of it.
struct Ballroom {
  Ref<Object> root;
  Ref<Object> mirrorBall;  ///< Turns slowly while the room is shown.
};

Ballroom AddBallroom(Object& parent, Vec3 position);

}  // namespace vow
