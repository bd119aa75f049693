#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// He swears he has never told a lie; she has brought him to the detector to find out.
Person SwearingGroom();
Person DoubtingBride();

}  // namespace vow::cast
