#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace vow {

/// A value along the element's longer side, growing rightward or upward. Not interactable, it is a gauge.
class Slider : public Control {
 public:
  float minValue = 0;
  float maxValue = 1;
  Ref<Image> fill;     ///< Optional.
  Ref<UiRect> handle;  ///< A child that rides on the value. Optional.
  Event<float> onValueChanged;

  float Value() const { return std::max(minValue, std::min(value_, maxValue)); }
  /// Kept within the range. Tells the listeners if that is a change.
  void SetValue(float value);

 private:
  void OnLateUpdate() override;
  void Pressed(Vec2 point) override { Dragged(point); }
  bool TakesDrags() const override { return true; }
  void Dragged(Vec2 point) override;
  int Axis() const;

  float value_ = 0;
};

}  // namespace vow
