#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow::props {

/// Of radius 1 around the origin.
Shape FlyingSaucer();
/// A see-through cone of light from `height` down to the floor.
Shape TractorBeam(float height);

}  // namespace vow::props
