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
/// A microscope's foot, stage and arm; its stage's top is `kStageHeight` up. Its head is apart.
Shape MicroscopeStand();
/// The tube and eyepiece, hanging down from the origin, where it tilts on the arm.
Shape MicroscopeHead();
inline constexpr float kStageHeight = 0.12f, kHeadPivot = 0.34f;

}  // namespace vow::robbery
