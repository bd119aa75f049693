#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// She marries tomorrow, and has questions for the officiant's board.
Person NervousBride();

}  // namespace vow::cast
