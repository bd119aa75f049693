#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

/// The bride whose dress is sewn, in the gown and with her groom.
CoupleProfile DressCouple();
/// As she comes to the workshop.
Person BrideWithoutDress();

}  // namespace vow::cast
