#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow::props {

/// Without its wings, around the origin, facing -z.
Shape BatBody();
/// Hinged at the origin, and reaching along +x.
Shape BatWing();
/// With a straw. Held at the origin.
Shape TomatoJuice();

}  // namespace vow::props
