#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The bride who lost her ring in the garden.
Person RinglessBride();

}  // namespace vow::cast
