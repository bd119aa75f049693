#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;

/// Someone in the crowd whom an arrow can strike, on a collider tagged "Trigger".
class ArrowChars : public Behaviour {
 public:
  static constexpr const char* kTag = "Trigger";

  Objects hearts;        ///< The first two show when struck.
  Ref<Animator> anim;    ///< Bools "Love" and "Walk", trigger "Finish".
  Ref<Object> rig;       ///< What arrows stick to.
  Ref<Object> LookPose;  ///< A point to keep facing, about the vertical only. None by default.
  bool alreadyShoot = false;

  void Love();
  void Walk();
  void WalkStop();
  void FallInLove();
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
};

}  // namespace vow
