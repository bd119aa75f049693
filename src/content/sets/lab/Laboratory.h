#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// The scientist's room, with space for the love meter at its origin.
void AddLaboratory(Object& parent);

}  // namespace vow
