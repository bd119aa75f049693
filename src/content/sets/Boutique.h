#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// The skin shop's room, to be seen along +z. Returns the top of the dais in its middle.
Object& BuildBoutique(Object& parent);

}  // namespace vow
