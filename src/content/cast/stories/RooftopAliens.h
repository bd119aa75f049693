#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The big one on the last roof, who smashes where the others shoot.
Person AlienBoss();

}  // namespace vow::cast
