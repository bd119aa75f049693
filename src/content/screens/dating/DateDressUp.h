#pragma once

#include "engine/scene/Object.h"

namespace vow {

struct Frame;
class Date_ClosetController;
class Date_MainCharacterAppearance;

/// The date closet, with its tiles, its dressing room and the cat stylist. `atTable` is the heroine at the date, who
/// wears what the cat chooses too. It starts hidden, and has the screen while shown.
Date_ClosetController& BuildDateCloset(const Frame& frame, Date_MainCharacterAppearance& atTable);

}  // namespace vow
