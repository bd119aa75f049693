#pragma once

#include "content/kit/modelling/Shape.h"
#include "engine/scene/Object.h"

namespace vow {

/// The wedding's garden, seen along -z from the chapel's back door at the origin to the gate at `gate`, between hedges
/// that keep the walker on the lawn.
struct WeddingGarden {
  Object& root;
  Object& gate;    ///< Where the one she loves waits, by his scooter.
  Object& finish;  ///< The trigger in the gateway, tagged "Finish".
};

WeddingGarden BuildWeddingGarden(Object& parent);

/// What the wedding's guards carry: a party popper, muzzle along +z, and the ball of confetti it fires.
Shape Popper();
Shape ConfettiBall();

/// The lawn's half width between the hedges, and where the gate stands.
inline constexpr float kLawnHalfWidth = 3, kGateZ = -15;

}  // namespace vow
