#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

/// Brock, whose arm still says "TRACY" on the morning he marries Bella, and Bella. Day 35.
Person InkedGroom();
/// The two of them at the desk: a good match, whatever his arm says.
CoupleProfile InkedCouple();

}  // namespace vow::cast
