#pragma once

#include "engine/base/Event.h"
#include "engine/ui/UiRect.h"

namespace vow {

/// Makes an element answer to the pointer, in its own rectangle and on the blocking graphics below it. Used as it
/// is for areas that are held or dragged. All of it works at time scale 0.
class Control : public Component {
 public:
  /// When false it still blocks the pointer, but does nothing.
  bool interactable = true;

  Event<> onPress;
  /// Follows every press, wherever the pointer is by then; also when a drag takes the press away.
  Event<> onRelease;
  // With the pointer's position, which for the beginning is that of the press. A drag goes to the nearest control, from
  // the pressed one up, that takes drags.
  Event<Vec2> onDragBegin;
  Event<Vec2> onDrag;  ///< In each frame in which the pointer moved.
  Event<Vec2> onDragEnd;

  bool IsPressed() const { return pressed_; }
  /// Live and interactable.
  bool IsUsable() const { return IsLive() && interactable; }

 protected:
  virtual void Pressed(Vec2 /*point*/) {}
  /// Released over the control that was pressed, with no drag taken in between.
  virtual void Clicked() {}
  virtual bool TakesDrags() const { return !onDragBegin.Empty() || !onDrag.Empty() || !onDragEnd.Empty(); }
  virtual void DragBegan(Vec2 /*point*/) {}
  virtual void Dragged(Vec2 /*point*/) {}
  virtual void DragEnded() {}

 private:
  friend class UiSystem;

  bool pressed_ = false;
};

class Button : public Control {
 public:
  Event<> onClick;

 private:
  void Clicked() override { onClick(); }
};

class ToggleGroup;

class Toggle : public Control {
 public:
  Ref<Object> onMark;   ///< Shown while on. Optional.
  Ref<Object> offMark;  ///< Shown while off. Optional.
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  /// Tells the listeners if that is a change. Turning on turns the rest of its group off first.
  void SetOn(bool on);
  /// Set by ToggleGroup::Join.
  ToggleGroup* Group() const { return group_.Get(); }

 protected:
  void Clicked() override;

 private:
  friend class ToggleGroup;

  void OnCreate() override { ShowMarks(); }
  void ShowMarks();

  Ref<ToggleGroup> group_;
  bool on_ = false;
};

}  // namespace vow
