#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"

namespace vow {

inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;     ///< At 9:16.
inline constexpr float kMaxScreenHeight = 2520;  ///< At 9:21.

/// The game's screen, in units with the origin at the bottom left, and where it lies in the window.
class Screen : public System {
 public:
  Vec2 Size() const { return size_; }

  /// A taller window extends the screen; any other shape gets bars.
  void FitWindow(glm::ivec2 windowPixels);
  /// The window pixels that show the screen, from the bottom left.
  Rect Viewport() const { return viewport_; }
  /// From a place in the window, 0 to 1 from its top left, to screen units.
  Vec2 FromWindow(Vec2 fraction) const;

 private:
  Vec2 size_{kScreenWidth, kScreenHeight};
  Vec2 window_ = size_;
  Rect viewport_{{0, 0}, size_};
};

inline Vec2 ScreenSize() { return TheEngine().Get<Screen>().Size(); }

}  // namespace vow
