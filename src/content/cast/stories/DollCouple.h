#pragma once

#include "content/kit/figure/Person.h"

// The man who wants to marry his doll.
namespace vow::cast {

Person DollLover();
/// Porcelain, with painted cheeks and a voice only he hears.
Person Doll();

}  // namespace vow::cast
