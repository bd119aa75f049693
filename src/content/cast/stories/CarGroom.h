#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The groom whose car is too plain for his bride.
Person CarGroom();

}  // namespace vow::cast
