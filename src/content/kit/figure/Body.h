#pragma once

#include <array>
#include <vector>

#include "content/kit/figure/Rig.h"
#include "content/kit/figure/shapes/Bones.h"
#include "engine/scene/Object.h"

namespace vow {

enum class HandShape { Open, Fist, Point, ThumbUp };

/// A figure's joints, on the object that carries the rig's scale and the skeleton. Whoever poses the figure turns the
/// joints and moves the hips; fingers and skirts follow by themselves.
class Body : public Component {
 public:
  Rig rig;
  std::array<Ref<Object>, kJointCount> joints;
  std::vector<Ref<Object>> upright;  ///< Kept turned as the figure is, whatever their parents do.
  /// A hand that holds something stays a fist while that is shown.
  std::array<Ref<Object>, 2> gripped;

  /// Makes the joints, in the rest pose of `rig`, and the skeleton.
  void Grow();

  Object& At(Joint joint) const { return *joints[int(joint)]; }
  /// The fingers take a few frames to get there.
  void SetHand(Side side, HandShape shape) { hands_[int(side)].shape = shape; }

  /// Brings fingers, skirts and upright things along. To be called after the joints have moved.
  void Follow();

 protected:
  void OnLateUpdate() override;

 private:
  struct Hand {
    HandShape shape = HandShape::Open;
    Vec3 curl{0};  ///< Of the index finger, the other three and the thumb; 1 is closed.
    std::array<Ref<Object>, bone::kDigitCount> digits;
  };

  Vec3 WantedCurl(Side side) const;
  void CurlFingers(Side side);
  void DrapeSkirt();

  std::array<Hand, 2> hands_;
  Ref<Object> lap_, hem_;
};

}  // namespace vow
