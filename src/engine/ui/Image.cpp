/*
 * Paints a picture coat by coat, from back to front, showing only the filled share of it. The fill
 * becomes straight cuts set on the painter, and each coat is then placed, tinted and passed on
 * according to its kind of source. A coat whose text is not one emoji is reported at the start and
 * skipped when drawing.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Fonts.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Utf8.h"

namespace vow {
namespace {

/// The emoji's character; 0 when it is not one emoji.
char32_t CodeOf(const Emoji& emoji) {
  std::u32string codes = DecodeUtf8(emoji.utf8);
  // A character followed by the colour selector still counts as one, while sequences of several
  // characters do not.
  std::erase(codes, kEmojiSelector);
  return codes.size() == 1 && IsEmoji(codes[0]) ? codes[0] : 0;
}

void DrawCoat(UiPainter& painter, const Coat& coat, const Rect& bounds, const Color& tint) {
  const Vec2 origin = bounds.min + coat.offset;
  // The part scales with the element, while offset and grow are plain units. In bounds from 0 to
  // 200, a part from 0.5 to 1 with a grow of 10 covers 90 to 210.
  const Rect area{origin + coat.part.min * bounds.Size() - coat.grow,
                  origin + coat.part.max * bounds.Size() + coat.grow};
  const Shade shade{coat.color * tint, coat.bottom.value_or(coat.color) * tint};
  // Half the shorter side keeps a cell's proportions: an area of 200 by 100 gives 50.
  const float half = std::min(area.Size().x, area.Size().y) / 2;
  if (const auto* box = std::get_if<RoundedRect>(&coat.source)) {
    painter.Box(area, *box, shade);
  } else if (const auto* silhouette = std::get_if<Silhouette>(&coat.source)) {
    painter.Cell(SilhouetteCell(silhouette->distance), area.Centre(), half, shade, silhouette->swell);
  } else if (const auto* emoji = std::get_if<Emoji>(&coat.source)) {
    if (const char32_t code = CodeOf(*emoji)) painter.Cell(EmojiCell(code), area.Centre(), half, shade);
  } else if (const auto& texture = std::get<Texture>(coat.source)) {
    painter.Textured(area, texture, shade);
  }
}

/// The cut that keeps what is to the right of a line through `point` along `direction`.
Vec3 RightOf(Vec2 point, Vec2 direction) {
  // The direction turned a quarter clockwise. Upward through (5, 0) it gives the cut (1, 0, -5),
  // which keeps x from 5 on.
  const Vec2 normal{direction.y, -direction.x};
  return {normal, -glm::dot(normal, point)};
}

}  // namespace

bool Coat::operator==(const Coat& other) const {
  const auto fields = [](const Coat& coat) {
    return std::tie(coat.source, coat.color, coat.bottom, coat.grow, coat.offset, coat.part.min, coat.part.max);
  };
  return fields(*this) == fields(other);
}

void Image::OnStart() {
  Graphic::OnStart();
  for (const Coat& coat : picture.coats) {
    const auto* emoji = std::get_if<Emoji>(&coat.source);
    if (emoji && CodeOf(*emoji) == 0) ReportError("\"{}\" is not one emoji", emoji->utf8);
  }
}

void Image::Draw(UiPainter& painter, const Rect& bounds) {
  const auto drawCut = [&](std::initializer_list<Vec3> cuts) {
    painter.cuts = cuts;
    for (const Coat& coat : picture.coats) DrawCoat(painter, coat, bounds, color);
    // Cleared again so that the cuts do not reach whatever the painter draws next.
    painter.cuts = {};
  };
  if (fillAmount <= 0) return;
  if (fillAmount >= 1) return drawCut({});

  const Vec2 filled = bounds.Size() * fillAmount;
  switch (fillFrom) {
    case FillFrom::Left:
      // The line runs downward, so its right is the left side of the image. At 0.25 of a width of
      // 200, x up to 50 is kept.
      return drawCut({RightOf(bounds.min + filled, {0, -1})});
    case FillFrom::Right:
      return drawCut({RightOf(bounds.max - filled, {0, 1})});
    case FillFrom::Bottom:
      return drawCut({RightOf(bounds.min + filled, {1, 0})});
    case FillFrom::Top:
      return drawCut({RightOf(bounds.max - filled, {-1, 0})});
    case FillFrom::Radial: {
      const Vec3 firstHalf = RightOf(bounds.Centre(), {0, 1});
      // The hand turns clockwise from the top, and the negated cut keeps the side it has already
      // swept. At 0.25 it points right.
      const Vec3 beforeHand = -RightOf(bounds.Centre(), {std::sin(fillAmount * kTau), std::cos(fillAmount * kTau)});
      // Cuts only narrow the shape, so up to half a turn both together leave the wedge. Beyond
      // that the wedge is no longer convex and is drawn in two pieces: at 0.75, the whole right
      // half and then the lower left quarter.
      if (fillAmount <= 0.5f) return drawCut({firstHalf, beforeHand});
      drawCut({firstHalf});
      return drawCut({-firstHalf, beforeHand});
    }
  }
}

Image& AddImage(Object& parent, std::string name, Picture picture, const Place& place) {
  auto& image = AddElement(parent, std::move(name), place).Add<Image>();
  image.picture = std::move(picture);
  return image;
}

}  // namespace vow
