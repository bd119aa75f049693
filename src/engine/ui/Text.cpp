/*
 * Lays a string out in its element's rectangle, keeps the result until something it depends on
 * changes, and paints it. Drawing and the late update both begin with Layout(), so whichever runs
 * first after a change does the work. The late update then reports a missing character or text
 * that is too large. Painting goes over the same lines up to three times, from the outline beneath
 * to the letters on top.
 */
#include "engine/ui/Text.h"

#include <utility>

#include "engine/ui/Fonts.h"
#include "engine/ui/UiPainter.h"

namespace vow {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kFitTolerance = 0.5f;
// In font sizes.
constexpr float kBaselineBelowTop = 0.955f;
constexpr float kEmojiAboveBaseline = 0.34f;
constexpr float kStrikeAboveBaseline = 0.28f;
constexpr float kStrikeHalfWidth = 0.05f;

}  // namespace

const TextLayout& Text::Layout() {
  if (!rect_) rect_ = GetObject().Get<UiRect>();
  const Setting setting{font, fontSize, minFontSize, wrap, rect_->Size()};
  // The box is read afresh on each call, so a resized element is noticed here. Alignment and
  // colours are not compared, because they are applied only when drawing.
  if (setting == setting_ && text == laidOut_) return layout_;
  setting_ = setting;
  laidOut_ = text;
  checked_ = false;
  // The maximum makes the last try exactly minFontSize, which ends the loop: from 48 with a
  // minimum of 44 the sizes are 48, 45.6 and 44.
  for (float size = fontSize;; size = std::max(size * kShrinkStep, minFontSize)) {
    layout_ = LayOutText(text, font, size, wrap ? setting.box.x + kFitTolerance : INFINITY);
    if (Fits() || minFontSize <= 0 || size <= minFontSize) return layout_;
  }
}

// The tolerance matches the one given to the wrapping, so a line that was let through there also
// passes here.
bool Text::Fits() const { return glm::all(glm::lessThanEqual(layout_.size, setting_.box + kFitTolerance)); }

void Text::OnLateUpdate() {
  Layout();
  // Layout() clears the flag when it lays out anew, so a fault is reported once for each layout
  // and not every frame.
  if (std::exchange(checked_, true)) return;
  if (layout_.missing) ReportError("no font has U+{:04X} of \"{}\"", std::uint32_t(layout_.missing), text);
  if (!Fits()) {
    ReportError("\"{}\" needs {:.0f} by {:.0f} in a box of {:.0f} by {:.0f}", text, layout_.size.x, layout_.size.y,
                setting_.box.x, setting_.box.y);
  }
}

void Text::Draw(UiPainter& painter, const Rect& bounds) {
  const TextLayout& layout = Layout();
  const float size = layout.fontSize;
  // With align.y at 0.5, a text 60 high in a box 100 high starts 20 below the top.
  const float top = bounds.max.y - (1 - align.y) * (bounds.Size().y - layout.size.y);

  const auto drawPass = [&](Color ink, float swell, float sink, bool withEmoji) {
    float baseline = top - (kBaselineBelowTop + sink) * size;
    for (const TextLayout::Line& line : layout.lines) {
      const Vec2 start{bounds.min.x + align.x * (bounds.Size().x - line.width), baseline};
      for (const TextLayout::Letter& letter : line.letters) {
        const Vec2 pen = start + Vec2(letter.x, 0);
        if (!letter.emoji) {
          painter.Cell(LetterCell(font, letter.code), pen, size, {ink}, swell);
        } else if (withEmoji) {
          const Vec2 middle = pen + Vec2(kEmojiSize / 2, kEmojiAboveBaseline) * size;
          // Emoji keep their own colours and take only the opacity of the text.
          painter.Cell(EmojiCell(letter.code), middle, size * kEmojiSize * 0.48f, {kWhite.WithAlpha(color.a)});
        }
      }
      if (strikethrough && line.width > 0) {
        const Vec2 left = start + Vec2(0, kStrikeAboveBaseline * size);
        // The swell thickens the line as it does the letters, so the outline passes show around
        // it: at size 40 the half width is 2, and 7 with a swell of 0.125.
        const float half = (kStrikeHalfWidth + swell) * size;
        painter.Box({left - half, left + Vec2(line.width, 0) + half}, {.radius = half}, {ink});
      }
      baseline -= kLineHeight * size;
    }
  };

  if (outlineColor.a > 0) {
    // The outline lies under the letters in several coats, so it has to fade faster than they do.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
    if (drop > 0) drawPass(ink, outline, drop, false);
    drawPass(ink, outline, 0, false);
  }
  drawPass(color, thickness, 0, true);
}

Text& AddText(Object& parent, std::string name, std::string text, float fontSize, const Place& place) {
  auto& label = AddElement(parent, std::move(name), place).Add<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

}  // namespace vow
