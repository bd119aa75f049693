#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The bride-to-be with two left feet, who is taught her first dance.
Person NervousDancer();

}  // namespace vow::cast
