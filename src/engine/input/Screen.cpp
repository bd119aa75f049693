/*
 * Fits the screen into the window, centred and as large as it goes, and maps places in the window
 * back to it.
 */
#include "engine/input/Screen.h"

namespace vow {

void Screen::FitWindow(glm::ivec2 windowPixels) {
  window_ = glm::max(Vec2(windowPixels), 1.f);
  // A window of 1000 by 2000 gives a height of 2160.
  size_.y = std::clamp(std::round(kScreenWidth * window_.y / window_.x), kScreenHeight, kMaxScreenHeight);
  const Vec2 shown = glm::max(glm::round(size_ * std::min(window_.x / size_.x, window_.y / size_.y)), 1.f);
  const Vec2 corner = glm::floor((window_ - shown) * 0.5f);
  viewport_ = {corner, corner + shown};
}

Vec2 Screen::FromWindow(Vec2 fraction) const {
  return (Vec2(fraction.x, 1 - fraction.y) * window_ - viewport_.min) / viewport_.Size() * size_;
}

}  // namespace vow
