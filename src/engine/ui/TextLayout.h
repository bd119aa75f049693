#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace vow {

enum class Font { Rounded, Script };

/// The font files that are not in the asset folder.
std::vector<std::string> MissingFontFiles();

/// Text broken into lines. Lengths are in screen units.
struct TextLayout {
  struct Letter {
    char32_t code = 0;
    float x = 0;  ///< From the start of its line.
    bool emoji = false;
  };
  struct Line {
    std::vector<Letter> letters;  ///< Spaces left out.
    float width = 0;
  };

  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size{0};
  char32_t missing = 0;  ///< A character that no font has, if any.
};

/// From one baseline to the next, in font sizes.
inline constexpr float kLineHeight = 1.25f;

/// Breaks at line feeds, and at spaces to keep within `maxWidth`. A longer word sticks out.
TextLayout LayOutText(std::string_view utf8, Font font, float fontSize, float maxWidth = INFINITY);

/// As narrow as it can be in no more lines than `maxWidth` needs, so that no word is left alone on the last.
TextLayout LayOutBalanced(std::string_view utf8, Font font, float fontSize, float maxWidth);

/// Whether text in `font` can show the character.
bool CanShow(Font font, char32_t code);

}  // namespace vow
