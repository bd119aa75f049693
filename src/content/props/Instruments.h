#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow::props {

/// Stands on the origin with its strings in the plane z = 0, and leans towards its player, at +x.
Shape Harp();
/// Its sound hole is at the origin and faces -z; its neck points up.
Shape Guitar();

/// Hangs from its neck at the origin.
Shape Violin();

}  // namespace vow::props
