#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// A companion who keeps up with the heroine, and hurries while the screen is held.
class Runner_Follow : public Behaviour {
 public:
  Ref<Object> target;  ///< Its place in her train.
  Ref<Object> lookAtTarget;
  float duration = 0;       ///< Its speed, in metres a second.
  Ref<Object> WeddingPose;  ///< Its place in the hall.

  bool start = false;
  bool control = false;  ///< It is under way, half a second after `start`.
  bool lookAt = false;   ///< When set, it no longer turns.

  /// Ends its walk, at its place in the hall.
  void SetStartPose();

 private:
  void OnUpdate() override;
  Routine ControlTimer();

  RoutineHandle controlTimer_;
  bool hurrying_ = false;
};

}  // namespace vow
