/*
 * Walks an object along the corners that its surface returns, dropping each as it is reached. A
 * destination given before the surface is baked stays unplanned, and each update tries again.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/camera/Facing.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"

namespace vow {
namespace {

constexpr float kOnTheSpot = 0.02f;  ///< Metres from the walkable point found for it, within which it stays put.

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
  if (destination_ == destination) return;
  destination_ = destination;
  Plan();
}

void NavAgent::Stop() {
  destination_.reset();
  corners_.clear();
  lost_ = false;
  planned_ = true;
  velocity_ = Vec3(0);
}

void NavAgent::Plan() {
  planned_ = surface && surface->IsBaked();
  if (!planned_) return;
  ++plans_;
  corners_ = surface->FindPath(GetObject().Position(), *destination_);
  // No path counts as lost only when the object is not already standing exactly on the
  // destination.
  lost_ = corners_.empty() && GetObject().Position() != *destination_;
}

void NavAgent::CheckWiring(Wiring& wiring) const { wiring.Need(surface, "surface"); }

void NavAgent::OnEnable() {
  velocity_ = Vec3(0);
  if (!surface || !surface->IsBaked()) return;
  Object& object = GetObject();
  const std::optional<Vec3> foothold = surface->NearestWalkable(object.Position());
  if (foothold && glm::distance(*foothold, object.Position()) > kOnTheSpot) object.SetPosition(*foothold);
  if (destination_) Plan();
}

void NavAgent::OnUpdate() {
  if (destination_ && !planned_) Plan();
  const float seconds = Time().delta;
  Object& object = GetObject();
  const Vec3 start = object.Position();
  float left = speed * seconds;
  Vec3 position = start;
  // One frame may pass several corners: with 0.5 m to walk and a corner 0.2 m away, the other 0.3
  // m goes toward the next.
  while (left > 0 && !corners_.empty()) {
    const Vec3 next = MoveTowards(position, corners_.front(), left);
    left -= glm::distance(position, next);
    position = next;
    if (position != corners_.front()) break;
    corners_.erase(corners_.begin());
  }
  // A frame of zero length ends here too, since it leaves nothing to walk, so the division by
  // `seconds` below never sees zero.
  if (position == start) {
    velocity_ = Vec3(0);
    return;
  }
  object.SetPosition(position);
  // Having arrived, it has stopped.
  velocity_ = corners_.empty() ? Vec3(0) : (position - start) / seconds;
  if (turnSpeed > 0) TurnToward(object, position - start, turnSpeed * seconds);
}

}  // namespace vow
