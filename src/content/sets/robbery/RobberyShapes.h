#pragma once

#include "content/kit/modelling/Shape.h"

// The robbery's own props. They stand on the origin and show their front to -z.
namespace vow::robbery {

/// The grip under the x-ray scanner, with its light.
Shape ScannerHandle();
/// Beads round a pendant, upright.
Shape Necklace(Color pearl);
/// Open and empty, its lid up at the back.
Shape JewelBox();
Shape PhotoFrame();
/// The box that the suspects' cards go into, standing on its edge.
Shape CardReader();

}  // namespace vow::robbery
