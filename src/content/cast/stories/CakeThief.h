#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

/// The cake thief, in his stripes.
Person CakeThief();
/// The cake thief, hardly disguised, and his bride.
CoupleProfile WantedCouple();

}  // namespace vow::cast
