#pragma once

#include "engine/ui/Control.h"

namespace vow {

enum class ScrollAxis { Horizontal, Vertical };

/// A window on a longer child, which is dragged, glides on when let go, and stops at its ends.
class ScrollView : public Control {
 public:
  Ref<UiRect> content;
  ScrollAxis axis = ScrollAxis::Vertical;

  /// From 0 with the content's left or bottom end in view to 1 with its right or top end.
  float NormalizedPosition() const;
  /// Kept within 0 to 1. Ends a glide.
  void SetNormalizedPosition(float position);
  /// Scrolls at once to bring an element of the content as near to the middle as can be.
  void Reveal(const Object& element);

 private:
  void OnUpdate() override;
  void OnDisable() override { speed_ = 0; }
  bool TakesDrags() const override { return true; }
  void DragBegan(Vec2 point) override;
  void Dragged(Vec2 point) override;
  void DragEnded() override { dragging_ = false; }

  /// How much longer the content is than the window.
  float Range() const;
  /// How far the content is from its start, which is its left or top end.
  float Travel() const;
  void SetTravel(float travel);
  /// A point of the view's own space, measured in the direction in which the content moves as it travels.
  float Along(Vec2 local) const { return axis == ScrollAxis::Vertical ? local.y : -local.x; }

  bool dragging_ = false;
  float grip_ = 0;        ///< Where the pointer last was; see Along.
  float lastTravel_ = 0;  ///< A frame ago.
  float speed_ = 0;       ///< Units per real second.
};

/// Makes a clipped view with an empty content element of `length`, scrolled to its start.
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, ScrollAxis axis, float length);

}  // namespace vow
