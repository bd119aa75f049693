/*
 * Declares tweens for UI elements, each running to `to` or `alpha` over `seconds`; the element is
 * taken by reference and the Tween is handed back to the caller.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace vow::tween {

Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(UiGroup& group, float alpha, float seconds);
Tween Fill(Image& image, float to, float seconds);
Tween Slide(Slider& slider, float to, float seconds);
/// To a normalised position.
Tween Scroll(ScrollView& view, float to, float seconds);

}  // namespace vow::tween
