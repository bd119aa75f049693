/*
 * Places colliders in the world as volumes and casts rays at them. A ray is carried into the
 * volume's own unrotated space, tested there by the routine for its shape, and the hit is carried
 * back. Distances survive this, since only a turn and a shift are involved. Rays that start inside
 * a volume report no hit.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>

#include "engine/physics/BulletShapes.h"

namespace vow {
namespace {

constexpr float kParallel = 1e-8f;

// These work in the volume's own space.

std::optional<RayHit> CastBox(const Ray& ray, Vec3 half) {
  // Narrows the ray to the stretch between each pair of faces: the latest entry and the earliest
  // exit remain. For half 1, origin -3 and heading 1 on an axis, it enters at 2 and leaves at 4.
  RayHit hit{.distance = -kEndless};
  float leave = kEndless;
  for (int axis = 0; axis < 3; ++axis) {
    const float heading = ray.direction[axis];
    // A ray parallel to a pair of faces can't cross them, so it either misses outright or that
    // axis sets no limit. This also avoids dividing by almost zero.
    if (std::abs(heading) < kParallel) {
      if (std::abs(ray.origin[axis]) > half[axis]) return {};
      continue;
    }
    const float nearFace = -std::copysign(half[axis], heading);
    leave = std::min(leave, (-nearFace - ray.origin[axis]) / heading);
    const float enter = (nearFace - ray.origin[axis]) / heading;
    if (enter <= hit.distance) continue;
    hit.distance = enter;
    hit.normal = Vec3(0);
    hit.normal[axis] = -std::copysign(1.f, heading);
  }
  // A negative entry means the box is behind the ray or around its origin. Entry equal to exit
  // still counts, which lets a surface with no thickness be hit.
  if (hit.distance < 0 || hit.distance > leave) return {};
  return hit;
}

/// How many times `heading` takes `from` to within `radius` of the origin; endless when it never does.
float Approach(Vec3 from, Vec3 heading, float radius) {
  const float speedSquared = glm::dot(heading, heading);
  if (speedSquared < kParallel) return kEndless;
  // Finds the nearest pass first, then steps back to the rim. From (0, 0, -5) along +z with radius
  // 1, the nearest pass is at 5 and the entry at 4.
  const float closest = -glm::dot(from, heading) / speedSquared;
  const Vec3 miss = from + heading * closest;
  const float inside = radius * radius - glm::dot(miss, miss);
  if (inside < 0) return kEndless;
  const float enter = closest - std::sqrt(inside / speedSquared);
  if (enter < 0) return kEndless;
  return enter;
}

/// A sphere is a capsule whose `spine`, from its middle to the centre of a cap, is zero.
std::optional<RayHit> CastCapsule(const Ray& ray, float radius, float spine) {
  // Gives the offset from the nearest point of the spine. The clamp needs a spine that isn't
  // negative, which Of ensures by making a capsule's half height at least its radius.
  const auto fromSpine = [&](Vec3 point) { return point - kUp * std::clamp(point.y, -spine, spine); };
  if (glm::length(fromSpine(ray.origin)) < radius) return {};

  float distance = std::min(Approach(ray.origin - kUp * spine, ray.direction, radius),
                            Approach(ray.origin + kUp * spine, ray.direction, radius));
  constexpr Vec3 kFlatten{1, 0, 1};
  // Dropping y turns the side into a circle. The result still counts in lengths of the full
  // direction, so it compares directly with the caps; it holds only where the hit lies between the
  // cap centres.
  const float side = Approach(ray.origin * kFlatten, ray.direction * kFlatten, radius);
  if (side < distance && std::abs(ray.At(side).y) <= spine) distance = side;
  if (distance == kEndless) return {};
  return RayHit{.normal = fromSpine(ray.At(distance)) / radius, .distance = distance};
}

/// Where a ray in the hull's own space enters it, as Bullet casts its own rays at convex shapes.
std::optional<RayHit> CastHull(const Ray& ray, const Volume& local) {
  const auto hull = MakeShape(local);
  btSphereShape point(0);
  point.setMargin(0);
  btVoronoiSimplexSolver simplex;
  btSubsimplexConvexCast caster(&point, hull.get(), &simplex);
  float length = glm::length(ray.origin);
  for (const Vec3& corner : *local.corners) length = std::max(length, glm::length(corner));
  // Bullet casts over a finite way, so the ray must end beyond the hull. An origin 5 away and
  // corners within 2 give 11; a fraction of 0.4 is then a distance of 4.4, given a direction of
  // length one.
  length = 2 * length + 1;
  btConvexCast::CastResult result;
  result.m_fraction = 1;
  const btTransform still = ToBullet(Vec3(0), Quat(1, 0, 0, 0));
  const btTransform from = ToBullet(ray.origin, Quat(1, 0, 0, 0));
  const btTransform to = ToBullet(ray.At(length), Quat(1, 0, 0, 0));
  if (!caster.calcTimeOfImpact(from, to, still, still, result) || result.m_fraction <= 0) return {};
  const Vec3 normal = glm::normalize(FromBullet(result.m_normal));
  return RayHit{.normal = glm::dot(normal, ray.direction) > 0 ? -normal : normal,
                .distance = float(result.m_fraction) * length};
}

}  // namespace

Volume Volume::Of(const Collider& collider) {
  const Object& object = collider.GetObject();
  if (collider.shape == ColliderShape::Hull) {
    auto corners = std::make_shared<std::vector<Vec3>>();
    Vec3 half{0};
    for (const Vec3& corner : collider.corners) {
      // The signed scale is kept here, so a negative one mirrors the hull.
      corners->push_back(corner * object.Scale());
      half = glm::max(half, glm::abs(corners->back()));
    }
    return {collider.shape, collider.WorldCentre(), object.Rotation(), half, std::move(corners)};
  }
  Vec3 half = glm::abs(collider.size * object.Scale()) * 0.5f;
  const float radius = std::max(half.x, half.z);
  // Uneven sizes take the largest half: 1 by 2 by 1 becomes a sphere of radius 1.
  if (collider.shape == ColliderShape::Sphere) half = Vec3(std::max(radius, half.y));
  if (collider.shape == ColliderShape::Capsule) half = {radius, std::max(radius, half.y), radius};
  if (collider.shape == ColliderShape::Surface) half.z = 0;
  return {collider.shape, collider.WorldCentre(), object.Rotation(), half};
}

Vec3 Volume::Reach() const {
  if (shape == ColliderShape::Sphere) return half;
  if (shape == ColliderShape::Hull) {
    Vec3 reach{0};
    for (const Vec3& corner : *corners) reach = glm::max(reach, glm::abs(rotation * corner));
    return reach;
  }
  // Sums what each turned half axis adds along the world's axes. A cube of half 1, turned 45
  // degrees about y, reaches about 1.41 in x and z. A capsule is measured as its surrounding box,
  // so its result can be larger than needed.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
}

std::optional<RayHit> Volume::Cast(const Ray& ray) const {
  // This also stops a hull without corners before it gets to CastHull.
  if (half == Vec3(0)) return {};
  const Quat inward = glm::conjugate(rotation);
  const Ray local{inward * (ray.origin - centre), inward * ray.direction};
  const bool round = shape == ColliderShape::Sphere || shape == ColliderShape::Capsule;
  std::optional<RayHit> hit = shape == ColliderShape::Hull ? CastHull(local, {.shape = shape, .corners = corners})
                              : round                      ? CastCapsule(local, half.x, half.y - half.x)
                                                           : CastBox(local, half);
  if (!hit) return {};
  hit->point = ray.At(hit->distance);
  hit->normal = rotation * hit->normal;
  // Maps -half to half onto 0 to 1: with a half width of 1, a hit at x = 0.5 has u = 0.75.
  if (shape == ColliderShape::Surface) hit->uv = Vec2(local.At(hit->distance)) / Vec2(half) * 0.5f + 0.5f;
  return hit;
}

}  // namespace vow
