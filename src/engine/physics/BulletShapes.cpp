/*
 * Builds the Bullet shape for a volume, with half extents raised to at least 2 mm for all but
 * hulls.
 */
#include "engine/physics/BulletShapes.h"

namespace vow {

std::unique_ptr<btConvexShape> MakeShape(const Volume& volume) {
  constexpr float kThinnest = 0.002f;
  const Vec3 half = glm::max(volume.half, kThinnest);
  if (volume.shape == ColliderShape::Sphere) return std::make_unique<btSphereShape>(half.x);
  if (volume.shape == ColliderShape::Hull) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& corner : *volume.corners) hull->addPoint(ToBullet(corner), false);
    hull->recalcLocalAabb();
    hull->setMargin(kThinnest);
    return hull;
  }
  // Bullet measures a capsule's height between the centres of its round ends: a radius of 0.3 and
  // a half height of 0.85 give 1.1.
  if (volume.shape == ColliderShape::Capsule) return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  box->setMargin(kThinnest);  // The default rounds the corners by 4 cm.
  return box;
}

}  // namespace vow
