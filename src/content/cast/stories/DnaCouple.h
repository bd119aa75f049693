#pragma once

#include "content/kit/figure/Person.h"

namespace vow::cast {

/// A fair groom who doubts the baby is his, and the bride with a secret.
Person DoubtingGroom();
Person SecretiveBride();

}  // namespace vow::cast
