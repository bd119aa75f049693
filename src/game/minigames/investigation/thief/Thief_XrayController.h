#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// The x-ray lens: a while after it comes, it glides after a finger held down, at its own depth in the view.
class Thief_XrayController : public Behaviour {
 public:
  static constexpr float kStill = 2;  ///< Seconds from its enabling to its first move.
  static constexpr float kFollowRate = 10;

  Vec3 offset{0};  ///< From the pointer's point to the lens, at the last press.
  Ref<Object> tut;
  bool canMove = false;

  Routine CanMoveDelay();

 private:
  void OnEnable() override { StartRoutine(CanMoveDelay()); }
  void OnUpdate() override;
};

}  // namespace vow
