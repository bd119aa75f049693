#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// The point under the pointer that is as deep in the main camera's view as `object` is.
Vec3 GetMouseWorldPos(const Object& object);

/// This frame's step from `from` towards `to`, closing `rate` times the distance a second.
Vec3 FollowStep(Vec3 from, Vec3 to, float rate);

/// Drags an object without making it jump to the pointer.
class DragGrip {
 public:
  /// At the press.
  void Grab(const Object& object) { offset_ = object.Position() - GetMouseWorldPos(object); }
  /// Where the pointer wants the object now.
  Vec3 Target(const Object& object) const { return GetMouseWorldPos(object) + offset_; }
  /// Moves the object a FollowStep towards the target, at its own height. The target's x and z are kept within
  /// `bounds`, so that an object which starts outside them eases in rather than jumping.
  void Slide(Object& object, float rate, const Rect& bounds = {Vec2(-kFar), Vec2(kFar)}) const;

 private:
  static constexpr float kFar = 1e9f;

  Vec3 offset_{0};
};

}  // namespace vow
