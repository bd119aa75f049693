#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person FlowerGirl();
Person PageBoy();

}  // namespace vow::cast
