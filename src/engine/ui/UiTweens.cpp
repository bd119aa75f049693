/*
 * Builds each tween from a target, an end value and a duration. Colours and alphas go through
 * Field, straight onto a member; the others go through Value with a getter and setter, so that
 * clamping and the controls' own setters apply on each step.
 */
#include "engine/ui/UiTweens.h"

namespace vow::tween {

Tween Tint(Graphic& graphic, Color to, float seconds) { return Field(graphic, graphic.color, to, seconds); }

Tween Fade(Graphic& graphic, float alpha, float seconds) { return Field(graphic, graphic.color.a, alpha, seconds); }

Tween Fade(UiGroup& group, float alpha, float seconds) { return Field(group, group.alpha, alpha, seconds); }

// Clamped both ways: a fillAmount of 1.4 is read as 1.
Tween Fill(Image& image, float to, float seconds) {
  return Value(
      image, [&image] { return Clamp01(image.fillAmount); }, [&image](float fill) { image.fillAmount = Clamp01(fill); },
      to, seconds);
}

Tween Slide(Slider& slider, float to, float seconds) {
  return Value(
      slider, [&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); }, to, seconds);
}

Tween Scroll(ScrollView& view, float to, float seconds) {
  return Value(
      view, [&view] { return view.NormalizedPosition(); },
      [&view](float position) { view.SetNormalizedPosition(position); }, to, seconds);
}

}  // namespace vow::tween
