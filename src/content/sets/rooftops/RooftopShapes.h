#pragma once

#include "content/kit/modelling/Shape.h"

namespace vow::rooftops {

/// A glowing rock from the sky, about 1.6 m across.
Shape Rock();
/// An alien's ray gun, for the right hand, with its muzzle 0.27 m along +z.
Shape RayGun();

}  // namespace vow::rooftops
