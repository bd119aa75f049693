/*
 * Walks a tree of elements, painting each one before its children, and turns their shapes into
 * polygons for the batch. PaintTree sets the transform, opacity and clip that the drawing calls
 * then use, so a graphic must draw from within its own turn. The shapes all end in Quad, which
 * applies the cuts, the gradient and the opacity.
 */
#include "engine/ui/UiPainter.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Polygon.h"

namespace vow {

void UiPainter::PaintTree(const Object& element) {
  if (!element.IsActive()) return;
  const float outerAlpha = alpha_;
  const std::optional<Rect> outerClip = batch_.clip;
  // Opacities multiply down the tree: a group at 0.5 inside another at 0.5 paints at 0.25.
  if (const UiGroup* group = element.TryGet<UiGroup>()) alpha_ *= Clamp01(group->alpha);

  if (const UiRect* rect = element.TryGet<UiRect>(); rect && alpha_ > 0) {
    toCanvas_ = worldToCanvas_ * element.WorldMatrix();
    const Rect bounds = rect->Bounds();
    if (element.TryGet<UiClip>()) {
      const Vec2 from = ToCanvas(bounds.min);
      const Vec2 to = ToCanvas(bounds.max);
      // Sorted because a mirrored or turned element can swap the corners.
      const Rect window{glm::min(from, to), glm::max(from, to)};
      // A nested clip can only narrow the one around it.
      batch_.clip = Intersection(window, outerClip.value_or(window));
    }
    Graphic* graphic = element.TryGet<Graphic>();
    if (graphic && graphic->IsEnabled() && graphic->color.a > 0) graphic->Draw(*this, bounds);
  }
  if (alpha_ > 0) {
    for (const Object* child : element.Children()) PaintTree(*child);
  }
  // Restored so that the next sibling does not inherit this element's opacity and clip.
  alpha_ = outerAlpha;
  batch_.clip = outerClip;
}

void UiPainter::Box(const Rect& area, const RoundedRect& box, const Shade& shade) {
  // A plain rectangle needs no edge, and then meets its neighbours and the screen's sides without a seam.
  const Vec2 halfSize = box == RoundedRect{} ? Vec2(0) : area.Size() / 2.f;
  Quad(area, kWholeTexture,
       {.halfSize = halfSize, .radius = box.radius, .stroke = box.border, .softness = box.softness}, shade);
}

void UiPainter::Textured(const Rect& area, const Texture& texture, const Shade& shade) {
  Quad(area, kWholeTexture, {.texture = texture}, shade);
}

void UiPainter::Sprite(const Mat4& pose, const Texture& texture, Color color) {
  // The pose is already in world space, so it replaces the element's transform for this one shape.
  const Mat4 element = std::exchange(toCanvas_, worldToCanvas_ * pose);
  Textured({Vec2(-0.5f), Vec2(0.5f)}, texture, {color});
  toCanvas_ = element;
}

void UiPainter::Cell(const AtlasCell& cell, Vec2 origin, float scale, const Shade& shade, float swell) {
  Quad({origin + cell.area.min * scale, origin + cell.area.max * scale}, cell.uv,
       {.texture = cell.page, .fieldEdge = cell.fieldRange > 0 ? cell.EdgeAt(swell) : 0}, shade);
}

void UiPainter::Quad(const Rect& area, const Rect& uv, const QuadStyle& style, const Shade& shade) {
  // This also keeps the division by the size below from dividing by zero.
  if (area.Size().x <= 0 || area.Size().y <= 0) return;
  // The margin gives the style room beyond the area's edge.
  Polygon polygon({area.min - style.Margin(), area.max + style.Margin()});
  for (const Vec3& cut : cuts) polygon.Cut(cut);

  std::array<QuadVertex, Polygon::kMostCorners> vertices;
  std::size_t count = 0;
  for (const Vec2& corner : polygon.Corners()) {
    // Within the margin the share lies outside 0 to 1. The texture coordinates run on past their
    // rectangle, while the gradient is held at its end colours.
    const Vec2 share = (corner - area.min) / area.Size();
    const Color color = Lerp(shade.bottom, shade.top, Clamp01(share.y));
    vertices[count++] = {ToCanvas(corner), color.WithAlpha(Clamp01(color.a) * alpha_), uv.min + share * uv.Size(),
                         corner - area.Centre()};
  }
  batch_.AddPolygon({vertices.data(), count}, style);
}

}  // namespace vow
