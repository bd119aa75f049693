#pragma once

#include "content/kit/figure/Person.h"

// The man who came to marry two brides at once.
namespace vow::cast {

Person Greedy();
/// She loves him.
Person TrueBride();
/// She loves the cake.
Person CakeBride();

}  // namespace vow::cast
