#pragma once

#include "engine/physics/Placed.h"

namespace vow {

/// Quick, and never false for two that overlap.
inline bool MayOverlap(const Placed& one, const Placed& other) {
  return glm::all(glm::lessThanEqual(glm::abs(one.volume.centre - other.volume.centre), one.reach + other.reach));
}

std::optional<Touch> Overlap(const Placed& one, const Placed& other);

}  // namespace vow
