#pragma once

#include <span>

#include "engine/render/QuadBatch.h"
#include "engine/ui/Atlas.h"

namespace vow {

/// A gradient from the top of a shape to its bottom.
struct Shade {
  Color top;
  Color bottom = top;
};

/// Draws a canvas's graphics, each in its own element's space.
class UiPainter {
 public:
  UiPainter(QuadBatch& batch, const Mat4& worldToCanvas) : batch_(batch), worldToCanvas_(worldToCanvas) {}

  void PaintTree(const Object& element);

  void Box(const Rect& area, const RoundedRect& box, const Shade& shade);
  void Textured(const Rect& area, const Texture& texture, const Shade& shade);
  /// A square one unit wide, that `pose` puts in the world, whatever the element.
  void Sprite(const Mat4& pose, const Texture& texture, Color color);
  /// The cell with its origin at `origin` and one of its units `scale` long.
  void Cell(const AtlasCell& cell, Vec2 origin, float scale, const Shade& shade, float swell = 0);

  /// Lines that cut what is drawn from now on; see Polygon::Cut.
  std::span<const Vec3> cuts;

 private:
  void Quad(const Rect& area, const Rect& uv, const QuadStyle& style, const Shade& shade);
  Vec2 ToCanvas(Vec2 point) const { return Vec2(toCanvas_ * Vec4(point, 0, 1)); }

  QuadBatch& batch_;
  Mat4 worldToCanvas_;
  Mat4 toCanvas_{1};
  float alpha_ = 1;
};

}  // namespace vow
