#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow::props {

/// Of radius 1 around the origin.
Shape FlyingSaucer();
/// A see-through cone of light from `height` down to the floor.
Shape TractorBeam(float height);
/// A rocket standing on its fins, its hatch facing +z, about 4.6 m tall.
Shape Rocket();
/// A ray gun held in a fist, its muzzle along +z.
Shape Blaster();
/// A glowing bolt, flying along +z.
Shape Bolt();

}  // namespace vow::props
