#pragma once

#include "content/kit/gestures/Pose.h"

namespace vow {

/// Steps that follow from the distance travelled: a foot on the ground goes back exactly as far as the figure goes on.
class Stride {
 public:
  /// `distance` is in the rig's measures. `pace` scales how quickly the steps come.
  void Advance(float distance, float seconds, float pace);

  /// Adds the steps, the bob and the swing of the arms that hang free, by `weight`. `kick` scales how high the
  /// heels come up.
  void AddTo(Pose& pose, float weight, float kick) const;

 private:
  struct Leg {
    float ahead = 0;  ///< Of the hips.
    float swung = 0;  ///< How far through its swing, 0 to 1; 0 on the ground.
  };

  std::array<Leg, 2> legs_;
  float phase_ = 0.3f;  ///< Of the left leg, 0 to 1, from when it lands.
  float speed_ = 0;
  float grounded_ = 0.6f;  ///< The share of a cycle that a foot spends on the ground.
};

}  // namespace vow
