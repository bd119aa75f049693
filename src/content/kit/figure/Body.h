#pragma once

#include <array>

#include "content/kit/figure/Rig.h"
#include "engine/scene/Object.h"

namespace vow {

enum class HandShape { Open, Fist, Point, ThumbUp };

/// A figure's joints, on the object that carries the rig's scale. Whoever poses the figure turns the joints and moves
/// the hips; fingers and skirts follow by themselves.
class Body : public Component {
 public:
  Rig rig;
  std::array<Ref<Object>, kJointCount> joints;

  Object& At(Joint joint) const { return *joints[int(joint)]; }
  /// The fingers take a few frames to get there.
  void SetHand(Side side, HandShape shape) { hands_[int(side)] = shape; }

 private:
  std::array<HandShape, 2> hands_{};
};

}  // namespace vow
