#pragma once

#include "engine/physics/Volume.h"

// Private to this folder.
namespace vow {

/// Where one volume, carried straight from one pose to another, first meets a second one that moves the same way.
struct SweptTouch {
  float share = 0;  ///< Of the way, from 0 to 1.
  Vec3 point{0};
  Vec3 normal{0};  ///< Away from the second.
};

std::optional<SweptTouch> FirstTouch(const Volume& from, const Volume& to, const Volume& otherFrom,
                                     const Volume& otherTo);

/// The box along the world's axes around all that a volume covers on its way: its middle and half its size.
inline std::pair<Vec3, Vec3> SweptBox(const Volume& from, const Volume& to) {
  const Vec3 low = glm::min(from.centre - from.Reach(), to.centre - to.Reach());
  const Vec3 high = glm::max(from.centre + from.Reach(), to.centre + to.Reach());
  return {(low + high) / 2.f, (high - low) / 2.f};
}

}  // namespace vow
