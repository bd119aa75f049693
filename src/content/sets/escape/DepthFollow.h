#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// Keeps its object (a camera over an escape's stage) level with `target` in depth, easing after it, so that the
/// stage's width stays in view and the guards on either side with it.
class DepthFollow : public Behaviour {
 public:
  Ref<Object> target;
  float lagSeconds = 0.3f;
  float nearest = 1e9f;  ///< The deepest z the object goes to toward the camera, and the farthest away.
  float farthest = -1e9f;

 private:
  void OnStart() override { offset_ = GetObject().Position().z - target->Position().z; }
  void OnLateUpdate() override;

  float offset_ = 0;
};

}  // namespace vow
