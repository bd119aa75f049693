#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

/// The file alone would let them through.
CoupleProfile MaskedCouple();

}  // namespace vow::cast
