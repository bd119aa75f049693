#pragma once

#include "content/kit/figure/Person.h"

// On his trail: the bride who fears the worst, her fiancé, and the woman he meets in the park.
namespace vow::cast {

Person WorriedBride();
Person StrayingGroom();
Person OtherWoman();

}  // namespace vow::cast
