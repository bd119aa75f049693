#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person Scientist();
Person Sterling();
Person Jewel();

}  // namespace vow::cast
