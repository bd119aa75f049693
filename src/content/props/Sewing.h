#pragma once

#include "content/kit/modelling/Shape.h"
#include "content/kit/painting/Palette.h"

// Props are life-size, stand on the origin and show their front to -z, unless they say otherwise.
namespace vow::props {

Shape Spool(Color thread = palette::kRose);
Shape Pincushion();
/// Lying flat.
Shape Scissors();
/// A tailor's dummy.
Shape DressForm();

/// Without its moving parts. The needle comes down on the origin, and the pillar is along +x.
Shape SewingMachine();
/// In its place on the machine, at the bottom of its stroke.
Shape NeedleBar();
/// Around the origin, on an axle along z.
Shape HandWheel();

}  // namespace vow::props
