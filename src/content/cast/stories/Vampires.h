/*
 * Declares the source of the vampire couple's profile, which is returned by value.
 */
#pragma once

#include "content/cast/Roster.h"

namespace vow::cast {

CoupleProfile Vampires();

}  // namespace vow::cast
