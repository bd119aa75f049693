#pragma once

#include "content/kit/gestures/Pose.h"
#include "engine/animation/ClipSet.h"

namespace vow {

// A figure plays a gesture and a stance at once, so that it can cry while it walks or clap while it sits.
inline constexpr int kGestureLayer = 0;
inline constexpr int kStanceLayer = 1;

/// A clip of key poses.
class Gesture : public Clip {
 public:
  /// The keys start over every `period` seconds.
  Gesture(Keys<Pose> keys, float period);

  /// Each figure joins the cycle at a point of its own, so that a crowd does not move as one.
  Gesture& OutOfStep();

  /// `lead`, 0 to 1, is the figure's own point in a cycle that is out of step.
  Pose PoseAt(float time, float lead = 0) const;
  /// Seconds until the poses repeat or end.
  float Period() const { return std::min(period_, Length()); }

 private:
  Keys<Pose> keys_;
  float period_;
  bool outOfStep_ = false;
};

/// Goes round the poses, `beat` seconds apart. A trigger plays it for about `seconds`.
Gesture& AddCycle(ClipSet& set, std::string name, float beat, float seconds, const std::vector<Pose>& poses);
/// Goes through the keys once. A bool then holds the last one.
Gesture& AddSequence(ClipSet& set, std::string name, Keys<Pose> keys);

}  // namespace vow
