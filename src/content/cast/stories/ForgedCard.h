#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

Person Inspector();
/// The rightful owner of the forger's card.
Person Granny();
CoupleProfile ForgerCouple();

}  // namespace vow::cast
