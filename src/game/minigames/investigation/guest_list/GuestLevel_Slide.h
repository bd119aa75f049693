#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Control;
class Graphic;
class GuestLevel_TheGuestController;

/// A drag across the screen judges the guest at the checkpoint: to the right lets them in, to the left turns them
/// away. The view leans to that side and the arrow there lights up.
class GuestLevel_Slide : public Behaviour {
 public:
  static constexpr float kThreshold = 1;  ///< Pixels from the press point that decide.
  static constexpr float kLean = 5;       ///< Degrees the view turns to the side.
  static constexpr float kTurnSeconds = 0.5f, kTintSeconds = 0.25f, kPunchSeconds = 2;
  // DoneDelay's steps.
  static constexpr float kLeanHeld = 0.5f, kBackHeld = 1.5f, kArrowsHeld = 5;

  Ref<GuestLevel_TheGuestController> guestController;
  Vec2 lastMousePosition;     ///< Of the press, in pixels.
  bool isDraggingUp = false;  ///< To the right.
  Ref<Object> cam;            ///< Leans with the drag.
  Ref<Object> tut;
  Vec3 camStartRot;
  Ref<Control> apply, reject;  ///< The buttons beside it.
  bool isDone = false;
  bool isGlitzara = false;  ///< The special guest's: it only shows the indicator, and takes no drag.
  Ref<Object> indicator;
  Ref<Graphic> left, right;  ///< The arrows.

  void CalculateMouseMovement();
  Routine DoneDelay(bool isR);
  void LefTurn() { Lean(-kLean); }
  void RightTurn() { Lean(kLean); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Lean(float degrees);
  void TurnTo(float yaw) const;
};

}  // namespace vow
