#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

// The two halves of the roster, equal in number.

std::vector<CoupleProfile> WellMatchedCouples();
std::vector<CoupleProfile> IllMatchedCouples();

}  // namespace vow::cast
