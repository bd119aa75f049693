#pragma once

#include "content/kit/modelling/Shape.h"

// The photo studio, which the camera sees from -z. The couple stands on the origin.
namespace vow::studio {

/// The paper backdrop that sweeps from the floor up behind the couple, and the floor round it.
Shape Sweep(Color low, Color high);
/// Rose petals on the floor round the podium.
Shape Petals();
/// A softbox on its stand, its front to -z.
Shape Softbox();
/// An arch of roses over the couple.
Shape RoseArch();
/// A low round stage for the couple.
Shape Podium();
/// A sunset painted on the sweep, with hearts.
Shape Sunset();

}  // namespace vow::studio
