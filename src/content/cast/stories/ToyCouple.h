#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

Person Collector();
/// The collector's toy, at the size of a person.
Person StarPrincess();

}  // namespace vow::cast
