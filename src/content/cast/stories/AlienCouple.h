#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// In his disguise.
Person AlienGroom();
Person EntrancedBride();

}  // namespace vow::cast
