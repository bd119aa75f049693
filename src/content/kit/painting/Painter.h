#pragma once

#include <functional>
#include <vector>

#include "content/kit/painting/Blot.h"
#include "engine/render/Bitmap.h"

namespace vow {

/// Paints blots, one over another, into a picture that starts clear.
class Painter {
 public:
  /// The picture shows `area` of the blots' plane.
  Painter(int width, int height, Rect area = {{-1, -1}, {1, 1}});

  /// `softness` blurs the edge over about that distance.
  Painter& Fill(const Blot& blot, Color color, float softness = 0);
  Painter& Shade(const Blot& blot, const std::function<Color(Vec2)>& color, float softness = 0);

  Bitmap ToBitmap() const;

 private:
  int width_, height_;
  Rect area_;
  std::vector<Vec4> pixels_;  ///< Premultiplied.
};

}  // namespace vow
