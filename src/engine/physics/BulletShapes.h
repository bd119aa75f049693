#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/Volume.h"

// Private to this folder: nothing else may see Bullet.
namespace vow {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromBullet(const btQuaternion& turn) { return {turn.w(), turn.x(), turn.y(), turn.z()}; }

/// About the origin, unturned.
std::unique_ptr<btConvexShape> MakeShape(const Volume& volume);

}  // namespace vow
