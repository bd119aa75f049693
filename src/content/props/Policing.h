#pragma once

#include "content/kit/modelling/Shape.h"

// Props are life-size, stand on the origin and show their front to -z, unless they say otherwise.
namespace vow::props {

/// One of a pair: a level ring around the origin, with its half of the chain along +x.
Shape Handcuff();
/// What is left of a wedding cake, on a tray with a marker.
Shape CakeEvidence();
/// Leans towards +x.
Shape DeskLamp();
/// A door-list pen, 13 cm, pointing along +z. White, to take the tint of its verdict.
Shape ListPen();

}  // namespace vow::props
