#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The aliens who keep the landing deck, in armour of 0 or 1.
Person AlienGuard(int number);

}  // namespace vow::cast
