#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "game/core/shapes/LocalPose.h"

namespace vow {

/// A verdict stamp. Whenever its parent is shown it flies in from where it was built, stays, shrinks away, and hides
/// the parent again.
class DecisionEffect : public Behaviour {
 public:
  Ref<Object> target;           ///< A sibling with the local pose that it lands in.
  float effectDuration = 0.3f;  ///< Seconds of the flight.
  Ease easeType = Ease::OutQuad;
  float closeTimer = 1;  ///< Seconds from the start of the flight until it shrinks.

 private:
  void OnCreate() override { start_ = LocalPose::Of(GetObject()); }
  void OnEnable() override { StartRoutine(Stamp()); }
  Routine Stamp();

  LocalPose start_;
};

/// On the win and the fail panel: moves the good and evil meters when the panel is first shown.
class GoodBadValueScreen : public Behaviour {
 public:
  bool Win = false;  ///< Set on the win panel.

 private:
  void OnStart() override;
};

}  // namespace vow
