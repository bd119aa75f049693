#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Color.h"

namespace vow {

/// A colour in four bytes, already multiplied by its alpha.
struct Texel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Texel&) const = default;
};

inline std::uint8_t ToByte(float value) { return std::uint8_t(std::lrint(Clamp01(value) * 255)); }
inline Texel ToTexel(const Color& color) {
  return {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a), ToByte(color.a)};
}
Color ToColor(Texel texel);

/// The texels from `min` up to, but not, `max`.
struct TexelRect {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
};

/// A picture in memory, in rows from the bottom.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<Texel> texels;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 texelCount, Color fill = kClear);

  Texel& At(int x, int y) { return texels[std::size_t(y) * size.x + x]; }
  Texel At(int x, int y) const { return texels[std::size_t(y) * size.x + x]; }
  /// Paints `color` over what is there.
  void Blend(int x, int y, const Color& color);

  bool operator==(const Bitmap&) const = default;
};

/// `colorAt(Vec2 uv)` gives the colour at the middle of each texel.
template <class ColorAt>
Bitmap PaintBitmap(glm::ivec2 size, ColorAt&& colorAt) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = ToTexel(colorAt((Vec2(x, y) + 0.5f) / Vec2(size)));
  }
  return bitmap;
}

/// False when the file cannot be written.
[[nodiscard]] bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace vow
