/*
 * Breaks text into lines and gives each letter its place. LayOutText walks the characters once and
 * gathers them into a word, which a space, a line feed or the end of the text sets down on the
 * current line or a new one. LayOutBalanced repeats that with less and less width.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Fonts.h"
#include "engine/ui/Utf8.h"

namespace vow {
namespace {

/// Extra room between letters, in font sizes, for their thickening. Script letters must touch.
float Tracking(Font font) { return font == Font::Rounded ? 0.025f : 0; }

}  // namespace

// An advance of zero still counts as having the letter, since only its presence is tested.
bool CanShow(Font font, char32_t code) { return code >= U' ' && (LetterAdvance(font, code) || IsEmoji(code)); }

TextLayout LayOutText(std::string_view utf8, Font font, float fontSize, float maxWidth) {
  TextLayout layout{.lines = {{}}, .fontSize = fontSize};
  const std::u32string codes = DecodeUtf8(utf8);
  TextLayout::Line word;
  float gap = 0;  // The spaces before the word.

  const auto placeWord = [&] {
    if (word.letters.empty()) return;
    // A line's first word is never moved on, however long. With 60 filled, a gap of 10 and a word
    // of 40, a limit of 100 starts a new line, and the gap is dropped.
    if (!layout.lines.back().letters.empty() && layout.lines.back().width + gap + word.width > maxWidth) {
      layout.lines.emplace_back();
      gap = 0;
    }
    TextLayout::Line& line = layout.lines.back();
    for (TextLayout::Letter letter : word.letters) {
      letter.x += line.width + gap;
      line.letters.push_back(letter);
    }
    line.width = line.width + gap + word.width;
    layout.size.x = std::max(layout.size.x, line.width);
    word = {};
    gap = 0;
  };

  for (std::size_t index = 0; index < codes.size(); ++index) {
    const char32_t code = codes[index];
    // The character before the selector has already looked ahead to it. At the end of the string
    // that look reads the terminating zero.
    if (code == kEmojiSelector) continue;
    const std::optional<float> advance = LetterAdvance(font, code);
    if (code == U'\n') {
      placeWord();
      layout.lines.emplace_back();
      gap = 0;
    } else if (code == U' ') {
      placeWord();
      // Spaces add up, but count towards a line only once a word follows them.
      gap += (advance.value_or(0) + Tracking(font)) * fontSize;
    } else if ((!advance || codes[index + 1] == kEmojiSelector) && IsEmoji(code)) {
      word.letters.push_back({.code = code, .x = word.width, .emoji = true});
      word.width += kEmojiSize * fontSize;
    } else if (advance) {
      // Half the tracking goes before the letter and half after it.
      word.letters.push_back({.code = code, .x = word.width + Tracking(font) * fontSize / 2});
      word.width += (*advance + Tracking(font)) * fontSize;
    } else {
      layout.missing = code;
    }
  }
  placeWord();
  // Empty lines count too: "a" and a line feed at size 40 are 100 high.
  layout.size.y = codes.empty() ? 0 : float(layout.lines.size()) * kLineHeight * fontSize;
  return layout;
}

TextLayout LayOutBalanced(std::string_view utf8, Font font, float fontSize, float maxWidth) {
  TextLayout best = LayOutText(utf8, font, fontSize, maxWidth);
  while (true) {
    TextLayout narrower = LayOutText(utf8, font, fontSize, best.size.x - 1);
    // The width falls on each turn that goes on, so the loop ends.
    if (narrower.lines.size() > best.lines.size() || narrower.size.x >= best.size.x) return best;
    best = std::move(narrower);
  }
}

}  // namespace vow
