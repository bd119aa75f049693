/*
 * Decides exactly whether two placed colliders touch where they stand now, by handing their shapes
 * to Bullet's closest-point search.
 */
#include "engine/physics/Overlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/BulletShapes.h"

namespace vow {

std::optional<Touch> Overlap(const Placed& one, const Placed& other) {
  const auto oneShape = MakeShape(one.volume);
  const auto otherShape = MakeShape(other.volume);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput poses;
  poses.m_transformA = ToBullet(one.volume.centre, one.volume.rotation);
  poses.m_transformB = ToBullet(other.volume.centre, other.volume.rotation);
  btPointCollector closest;
  // The simplex solver finds the gap between separate shapes; the depth solver takes over when
  // they penetrate, and the distance is then negative.
  btGjkPairDetector(oneShape.get(), otherShape.get(), &simplex, &depth).getClosestPoints(poses, closest, nullptr);

  // There is no closest point only between shapes whose centres coincide.
  if (!closest.m_hasResult) return Touch::Between(one.serial, other.serial, one.volume.centre, kUp);
  // A distance of exactly 0 counts as touching.
  if (closest.m_distance > 0) return {};
  // Bullet's normal on B points toward A, here `one`, which is the direction Between expects
  // before it orders the serials.
  return Touch::Between(one.serial, other.serial, FromBullet(closest.m_pointInWorld),
                        FromBullet(closest.m_normalOnBInWorld));
}

}  // namespace vow
