/*
 * Declares two builders that each return a complete Person by value.
 */
#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person LyingGroom();
Person TrustingBride();

}  // namespace vow::cast
