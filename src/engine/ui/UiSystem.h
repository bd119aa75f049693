#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace vow {

/// Keeps the canvases, and hands the pointer to their controls.
class UiSystem : public System {
 public:
  UiSystem();

  /// The topmost element that blocks the pointer at a screen point; null when there is none.
  Object* ElementAt(Vec2 point) const;
  /// The control that a press there would reach, usable or not; null when there is none.
  Control* ControlAt(Vec2 point) const;
  /// False while a UiInputSwitch is hidden.
  bool TakesInput() const;

  /// The live canvases from the back to the front: those in the world, far to near, then those on the screen.
  std::vector<Canvas*> Canvases() const;

  void Register(Canvas& canvas);
  void Register(UiInputSwitch& inputSwitch);

 private:
  void Step();
  void FitScreen();
  void Press(Object* element, Vec2 point);
  void Drag(Vec2 point);
  void BeginDrag();
  void Release(Control* under);
  void EndPress();

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<UiInputSwitch>> switches_;
  Vec2 screenSize_{0};
  Ref<Control> touched_;  ///< Where the touch began, until it ends or becomes a drag.
  Ref<Control> pressed_;
  Ref<Control> dragged_;
  Vec2 pressPoint_{0};
};

inline UiSystem& TheUi() { return TheEngine().Get<UiSystem>(); }

/// The screen box around what shows of an element, after clipping and the screen's edges. Nothing when the element
/// is hidden, out of view or no UI element at all.
std::optional<Rect> VisibleRect(const Object& element);

/// Where a screen point falls in an element's own space; nothing when it misses the element's plane.
std::optional<Vec2> ScreenToElement(const Object& element, Vec2 point);

}  // namespace vow
