#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// An object's place in its parent, kept to be put back.
struct LocalPose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  static LocalPose Of(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
  }
  void ApplyTo(Object& object) const {
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
  }
};

}  // namespace vow
