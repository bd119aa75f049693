/*
 * Eases its object's z toward the target's z plus the offset measured at the start, leaving x and
 * y alone.
 */
#include "content/sets/escape/DepthFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"

namespace vow {

void DepthFollow::OnLateUpdate() {
  Object& self = GetObject();
  Vec3 place = self.Position();
  const float wanted = std::clamp(target->Position().z + offset_, farthest, nearest);
  // The exponential keeps the pace the same at any frame rate: after lagSeconds about 63% of the
  // gap is closed.
  place.z += (wanted - place.z) * (1 - std::exp(-Time().delta / lagSeconds));
  self.SetPosition(place);
}

}  // namespace vow
