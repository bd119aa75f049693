#pragma once

#include <optional>
#include <string>

#include "engine/ui/Canvas.h"

namespace vow {

/// What covers what on the screen, from the back to the front. A panel that stops time stands on Pause, over every
/// other panel, so that it can always be closed and its backdrop keeps touches from the frozen screens under it.
enum class UiLayer { Bubbles, Level, Hud, Panels, Pause, Popups, Fade, Adverts };

/// An empty, shown screen for widgets. `parent` is the scene's root or an unmoved object in it.
Object& AddScreen(Object& parent, std::string name, UiLayer layer = UiLayer::Level);

/// The bands along the screen's top and bottom that belong to the HUD and to the main buttons.
inline constexpr float kHudHeight = 230;
inline constexpr float kButtonBandHeight = 300;

// Short ways to write a Place. `y` runs inward from the edge named, to the widget's middle. A widget given no size
// takes its usual one.

inline Place AtCentre(float x = 0, float y = 0, Vec2 size = {}) { return {.at = {x, y}, .size = size}; }
inline Place AtTop(float x, float y, Vec2 size = {}) { return {.anchor = anchor::kTop, .at = {x, -y}, .size = size}; }
inline Place AtBottom(float x = 0, float y = 160, Vec2 size = {}) {
  return {.anchor = anchor::kBottom, .at = {x, y}, .size = size};
}

/// `place`, with `usual` for each side that it gives no size.
Place Sized(Place place, Vec2 usual);

/// Where an object is on the screen, be it a UI element or in the world. Nothing when it is behind the camera.
std::optional<Vec2> ScreenPointOf(const Object& object);

}  // namespace vow
