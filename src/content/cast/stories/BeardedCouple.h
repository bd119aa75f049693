#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

/// Duncan, whose beard has grown past his collar by his wedding day. Day 19.
Person BeardedGroom();
/// Duncan, with stubble whatever the officiant did, and Fiona, who loves him either way.
CoupleProfile BeardedCouple();

}  // namespace vow::cast
