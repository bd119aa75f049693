#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/physics/Collider.h"

namespace vow {

/// One bit for each Object::layer.
using LayerMask = std::uint32_t;

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

/// For colliders that touches and unmasked rays pass through.
inline constexpr int kUntouchableLayer = 31;
inline constexpr LayerMask kTouchableLayers = ~LayerBit(kUntouchableLayer);
inline constexpr float kEndless = std::numeric_limits<float>::infinity();

struct RayHit {
  Ref<Collider> collider;
  Ref<Object> object;  ///< The collider's own.
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Vec2 uv{0};  ///< Only on a ColliderShape::Surface.
};

/// The nearest collider or trigger along `ray`, as things stand at this instant. A collider that the ray starts in is
/// not hit.
std::optional<RayHit> Raycast(const Ray& ray, float length = kEndless, LayerMask layers = kTouchableLayers);

/// The first solid collider that `collider` would run into if it were carried by `motion`, as things stand now, with
/// `distance` along the motion and the normal away from what it meets. Colliders of its own body, triggers and what it
/// already touches while going away from it are passed through. `shrink` thins the moving shape on every side.
std::optional<RayHit> SweepCollider(const Collider& collider, Vec3 motion, float shrink = 0,
                                    LayerMask layers = kTouchableLayers);

/// The same, from the main camera through the pointer.
std::optional<RayHit> RaycastPointer(float length = kEndless, LayerMask layers = kTouchableLayers);

}  // namespace vow
