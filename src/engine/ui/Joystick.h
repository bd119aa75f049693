#pragma once

#include "engine/ui/Control.h"

namespace vow {

/// A stick that floats: a press anywhere in the element shows the base there, and the knob follows the finger
/// within `radius`. For a screen canvas. The axes are 0 at rest, while the stick is hidden and while no game time
/// passes; presses that begin on another control never reach it.
class Joystick : public Control {
 public:
  float radius = 150;  ///< Screen units from the middle of the base to the knob at full tilt.
  Ref<Object> base;    ///< Shown under the press while it is held. Optional.
  Ref<Object> knob;    ///< Rides on the tilt, in the base's space. Optional.

  /// From -1 (left) to 1 (right), with the vertical one within the unit circle: no dead zone, no snapping to an axis.
  float Horizontal() const { return Tilt().x; }
  /// From -1 (down) to 1 (up).
  float Vertical() const { return Tilt().y; }
  Vec2 Tilt() const;

 private:
  void OnEnable() override { ShowArt(); }
  void OnDisable() override { ShowArt(); }
  void OnLateUpdate() override { ShowArt(); }
  void Pressed(Vec2 point) override;
  /// Keeps the press from going to a scroll view or another dragged thing above it.
  bool TakesDrags() const override { return true; }
  void ShowArt();

  Vec2 origin_{0};
};

}  // namespace vow
