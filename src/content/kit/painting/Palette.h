#pragma once

#include "engine/base/Color.h"

// The colours that figures, props and sets have in common.
namespace vow::palette {

inline constexpr Color kGold = 0xFFC94A;
inline constexpr Color kCream = 0xFFF0E8;
inline constexpr Color kBlush = 0xFFB9CE;
inline constexpr Color kPink = 0xFF7FA6;
inline constexpr Color kRose = 0xF2487A;
inline constexpr Color kPeach = 0xFFD9A8;
inline constexpr Color kLilac = 0xB08CFF;
inline constexpr Color kSky = 0x6CC6FA;
inline constexpr Color kLeaf = 0x54B56E;
inline constexpr Color kNewLeaf = 0x86D47F;
inline constexpr Color kWood = 0xC47845;
inline constexpr Color kDarkWood = 0x96502F;
inline constexpr Color kIron = 0x4A4468;

/// Darker below 1, lighter above.
constexpr Color Shade(Color color, float factor) {
  return factor < 1 ? color * Color(factor, factor, factor) : Lerp(color, kWhite, factor - 1);
}

}  // namespace vow::palette
