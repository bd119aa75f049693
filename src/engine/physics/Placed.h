#pragma once

#include <cstdint>
#include <utility>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/Volume.h"

namespace vow {

/// What the physics knows of a live collider.
struct Placed {
  Collider* collider = nullptr;
  std::uint64_t serial = 0;  ///< Counts up, and is new each time the collider is enabled.
  Rigidbody* body = nullptr;
  Volume volume;
  Vec3 reach{0};
  Volume before;  ///< As it was when contacts were last looked for.

  bool IsDynamic() const { return body && !body->isKinematic; }
};

/// Where two colliders touch.
struct Touch {
  std::pair<std::uint64_t, std::uint64_t> serials;  ///< The lower first.
  Vec3 point{0};
  Vec3 normal{0};  ///< From the second toward the first.

  static Touch Between(std::uint64_t one, std::uint64_t other, Vec3 point, Vec3 towardOne) {
    return one < other ? Touch{{one, other}, point, towardOne} : Touch{{other, one}, point, -towardOne};
  }
};

}  // namespace vow
