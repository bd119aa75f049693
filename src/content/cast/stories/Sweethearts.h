#pragma once

#include "content/kit/figure/Person.h"

// The man who cannot choose, and the two who want him.
namespace vow::cast {

Person Dithering();
/// She loves him.
Person Sweetheart();
/// She loves his yacht.
Person Glamour();

}  // namespace vow::cast
