#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// She is marrying the wrong man today.
Person RunawayBride();
/// The right one, waiting at the garden gate.
Person FormerBoyfriend();

}  // namespace vow::cast
