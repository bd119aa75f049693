/*
 * Casts a ray under an unclaimed pointer and filters the hit by tag.
 */
#include "game/core/shapes/PointedAt.h"

#include "engine/physics/Raycast.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

Ref<Object> PointedAt(std::string_view tag) {
  const PointerState pointer = Pointer();
  // Neither `down` nor `held` is tested, so a result does not imply a press.
  if (pointer.claimed || Time().delta == 0) return {};
  const std::optional<RayHit> hit = RaycastPointer();
  return hit && hit->object->tag == tag ? hit->object : Ref<Object>();
}

}  // namespace vow
