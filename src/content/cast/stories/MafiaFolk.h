#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person Florist();
/// One of the mafia boss's two, 0 or 1.
Person Henchman(int number);

/// The second henchman, at home in the hideout.
Person SleepyGuard();

}  // namespace vow::cast
