/*
 * Builds Bullet shapes for two volumes and asks Bullet's continuous convex cast when they first
 * meet as both go from their start to their end pose. Shapes are made from the start volumes
 * alone, so size and form must stay the same over the sweep.
 */
#include "engine/physics/Sweep.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletShapes.h"

namespace vow {

std::optional<SweptTouch> FirstTouch(const Volume& from, const Volume& to, const Volume& otherFrom,
                                     const Volume& otherTo) {
  const auto shape = MakeShape(from);
  const auto otherShape = MakeShape(otherFrom);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btContinuousConvexCollision caster(shape.get(), otherShape.get(), &simplex, &depth);
  btConvexCast::CastResult result;
  result.m_fraction = 1;
  const bool met = caster.calcTimeOfImpact(ToBullet(from.centre, from.rotation), ToBullet(to.centre, to.rotation),
                                           ToBullet(otherFrom.centre, otherFrom.rotation),
                                           ToBullet(otherTo.centre, otherTo.rotation), result);
  // A fraction above 1 would lie beyond the end poses, so it counts as no touch.
  if (!met || result.m_fraction > 1) return {};
  const Vec3 normal = FromBullet(result.m_normal);
  const float length = glm::length(normal);
  // A normal without length falls back to up, which avoids dividing by zero.
  return SweptTouch{float(result.m_fraction), FromBullet(result.m_hitPoint), length > 0 ? normal / length : kUp};
}

}  // namespace vow
