/*
 * Converts between straight colours and the premultiplied texels in which a bitmap is kept, paints
 * over single texels and writes PNG files.
 */
#include "engine/render/Bitmap.h"

#include <stb_image_write.h>

namespace vow {

Color ToColor(Texel texel) {
  // Clear texels hold no colour to recover, and dividing by their alpha would fail.
  if (texel.a == 0) return kClear;
  const float alpha = texel.a;
  return {float(texel.r) / alpha, float(texel.g) / alpha, float(texel.b) / alpha, alpha / 255};
}

Bitmap::Bitmap(glm::ivec2 texelCount, Color fill)
    : size(texelCount), texels(std::size_t(size.x) * size.y, ToTexel(fill)) {}

void Bitmap::Blend(int x, int y, const Color& color) {
  Texel& texel = At(x, y);
  // What is underneath already carries its alpha, so one blend serves all channels. Half-opaque
  // red over a clear texel gives 128 in both red and alpha.
  const auto over = [&](float top, std::uint8_t under) { return ToByte(Lerp(float(under) / 255, top, color.a)); };
  texel = {over(color.r, texel.r), over(color.g, texel.g), over(color.b, texel.b), over(1, texel.a)};
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;  // Straight alpha, from the top.
  bytes.reserve(bitmap.texels.size() * 4);
  for (int y = bitmap.size.y - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      const Color color = ToColor(bitmap.At(x, y));
      bytes.insert(bytes.end(), {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
    }
  }
  // Rows are packed without padding, hence a stride of four bytes per texel.
  return stbi_write_png(path.c_str(), bitmap.size.x, bitmap.size.y, 4, bytes.data(), bitmap.size.x * 4) != 0;
}

}  // namespace vow
