#pragma once

#include "content/cast/Actor.h"

namespace vow {

struct HallRoom;

/// The heroine at her place behind the desk. The desk shot is her own view, so only cameras that face her see her.
Actor AddOfficiant(const HallRoom& room);

}  // namespace vow
