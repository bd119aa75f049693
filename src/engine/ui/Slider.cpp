/*
 * Keeps a value within a range and sets it from the place of a press or drag. Each late update
 * shows it on the fill and handle, so direct changes to the range appear too.
 */
#include "engine/ui/Slider.h"

#include <utility>

#include "engine/ui/UiSystem.h"

namespace vow {

void Slider::SetValue(float value) {
  const float before = Value();
  // Stored as given and limited only when read: 5 in a range up to 1 reads as 1, and as 5 once the
  // maximum allows it.
  value_ = value;
  if (Value() != before) onValueChanged(Value());
}

void Slider::OnLateUpdate() {
  const float share = maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->fillAmount = share;
  if (!handle) return;
  Place place = handle->GetPlace();
  // The place is set again only when the share has changed.
  if (std::exchange(place.anchor[Axis()], share) != share) handle->SetPlace(place);
}

void Slider::Dragged(Vec2 point) {
  const std::optional<Vec2> local = ScreenToElement(GetObject(), point);
  if (!local) return;
  const Rect bounds = GetObject().Get<UiRect>().Bounds();
  SetValue(Lerp(minValue, maxValue, Clamp01(((*local - bounds.min) / bounds.Size())[Axis()])));
}

int Slider::Axis() const {
  const Vec2 size = GetObject().Get<UiRect>().Size();
  return size.y > size.x ? 1 : 0;
}

}  // namespace vow
