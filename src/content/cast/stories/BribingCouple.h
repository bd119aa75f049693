#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

CoupleProfile BribingCouple();

}  // namespace vow::cast
