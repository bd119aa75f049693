/*
 * Declares the builders of a groom and a bride, returned by value.
 */
#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person ShadyGroom();
Person ShadyBride();

}  // namespace vow::cast
