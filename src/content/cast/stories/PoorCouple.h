#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person PoorGroom();
Person PoorBride();
/// The poor groom, once he has won.
Person LuckyGroom();

}  // namespace vow::cast
