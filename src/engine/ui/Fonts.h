#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/ui/TextLayout.h"

// The font files, opened on first use. Lengths are in font sizes.
namespace vow {

/// How far the pen moves; nothing when the font lacks the character.
std::optional<float> LetterAdvance(Font font, char32_t code);

struct OutlineEdge {
  Vec2 from;
  Vec2 to;
};

/// A letter's outline as short straight edges, from the pen's place on the baseline.
std::vector<OutlineEdge> LetterOutline(Font font, char32_t code);

bool IsEmoji(char32_t code);

/// Asks for the character before it in colour.
inline constexpr char32_t kEmojiSelector = 0xFE0F;

/// The width and height that an emoji takes in a line of text.
inline constexpr float kEmojiSize = 1.2f;

Bitmap LoadEmoji(char32_t code);

}  // namespace vow
