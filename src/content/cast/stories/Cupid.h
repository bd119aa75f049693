#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// The cupid who has lost heart, and hands over his bow.
Person WearyCupid();

}  // namespace vow::cast
