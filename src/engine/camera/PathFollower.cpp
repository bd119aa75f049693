/*
 * Advances a distance in game time and sets the object's local position and rotation from the path
 * there.
 */
#include "engine/camera/PathFollower.h"

namespace vow {

void PathFollower::OnUpdate() {
  // A path of a single point has no length and counts as empty too.
  if (path.Length() == 0) ThrowFault("the path is empty");
  distance = path.Confine(distance + speed * Time().delta);
  GetObject().SetLocalPosition(path.PointAt(distance));
  GetObject().SetLocalRotation(LookRotation(path.DirectionAt(distance)));
}

}  // namespace vow
