#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person CheatingGroom();
Person CheatedBride();
/// The other woman in the photo.
Person Baker();

}  // namespace vow::cast
