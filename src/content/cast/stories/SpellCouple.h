#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// Marigold, who needs her groom back from a spell.
Person SpellBride();
/// Basil under the spell: glassy-eyed, rumpled, and a little green about the gills.
Person BewitchedGroom();
/// Basil, the spell broken, at his best.
Person HandsomeGroom();

}  // namespace vow::cast
