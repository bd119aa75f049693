#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person FlowerGirl();
Person PageBoy();
/// The heroine's old friend, met in the park on day 56.
Person Friend();

}  // namespace vow::cast
