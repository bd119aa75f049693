#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace vow {

/// As seen on the screen (sRGB), 0 to 1, with straight alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  /// From 0xRRGGBB. Implicit, so that a colour can be written as its number.
  constexpr Color(std::uint32_t hex, float alpha = 1)
      : r(float(hex >> 16 & 255) / 255), g(float(hex >> 8 & 255) / 255), b(float(hex & 255) / 255), a(alpha) {}

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vec3 Rgb() const { return {r, g, b}; }
  constexpr Vec4 Rgba() const { return {r, g, b, a}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{1, 1, 1, 0};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace vow
