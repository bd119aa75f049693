#pragma once

#include "engine/ui/Picture.h"

namespace vow {

/// One colour of the palette, in the tones that a widget needs.
struct Hue {
  Color top;
  Color bottom;
  Color lip;
  Color outline;
};

namespace hue {
inline constexpr Hue kGreen{0x8CEB55, 0x35BC42, 0x22913A, 0x1E7F32};
inline constexpr Hue kRed{0xFF8585, 0xEE3556, 0xB82444, 0xA81E3C};
inline constexpr Hue kPurple{0xB88CFF, 0x8655E8, 0x5E35B8, 0x4E2A9E};
inline constexpr Hue kBlue{0x8FC4FF, 0x4F86F2, 0x3C5CC0, 0x2F48A4};
inline constexpr Hue kGold{0xFFDD55, 0xFFA526, 0xD9781A, 0xA85410};
inline constexpr Hue kPink{0xFF9DBE, 0xF2487A, 0xC42F62, 0xA82452};
inline constexpr Hue kTeal{0x7DEBDC, 0x2FB4C4, 0x1F889E, 0x176E84};
inline constexpr Hue kGrey{0xD9D2E3, 0xA99FBA, 0x80749A, 0x665A80};
}  // namespace hue

/// The pictures that widgets wear. Each fits a rectangle of any size.
namespace style {

inline constexpr Color kInk = 0x4A2848;
inline constexpr Color kShadow = 0x3A1030;
/// A corner radius that makes a pill or a disc.
inline constexpr float kRound = 1e4f;
inline constexpr float kTileRadius = 40;

Picture Flat(Color color, float radius = 0);
Picture Gradient(Color top, Color bottom, float radius = 0);
/// A button's face: shadow, white border, lip, gradient and gloss, in proportion to `height`.
Picture Glossy(const Hue& hue, float height, float radius = kRound);
/// A gradient in a thin white border.
Picture Chip(const Hue& hue, float radius = kRound);
/// White paper with a shadow, and with a border unless that is clear.
Picture Card(float radius = 48, Color border = kClear);
/// A pale hollow in a card, to hold a picture or a list.
Picture Well(const Hue& hue = hue::kPurple, float radius = 36);
/// The face of a tile.
Picture TileBack(const Hue& hue);
/// Gives the silhouettes of `icon` the outline and drop that lettering has. Other coats stay as they are.
Picture Outlined(const Picture& icon, Color outline);

}  // namespace style
}  // namespace vow
