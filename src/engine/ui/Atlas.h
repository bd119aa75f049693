#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/TextLayout.h"

// Letters, emoji and silhouettes share textures, so that a canvas takes few draw calls. Each is painted into them
// when it is first drawn.
namespace vow {

struct AtlasCell {
  Texture page;
  Rect uv;
  Rect area;  ///< What the cell covers: for a letter in font sizes from the pen, for the others from -1 to 1.
  /// For a distance field: the distance, in the units of `area`, over which its alpha goes from 1 to 0.
  float fieldRange = 0;

  /// The alpha at `swell` outside the outline.
  float EdgeAt(float swell) const { return std::max(0.5f - swell / fieldRange, 0.02f); }
};

const AtlasCell& LetterCell(Font font, char32_t code);
const AtlasCell& EmojiCell(char32_t code);
const AtlasCell& SilhouetteCell(float (*distance)(Vec2));

}  // namespace vow
