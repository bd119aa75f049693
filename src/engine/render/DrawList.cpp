/*
 * Builds the corners of unlit polygons and sprites for a quad batch.
 */
#include "engine/render/DrawList.h"

namespace vow {

QuadBatch::Corner FlatCorner(Vec3 position, Vec2 uv, const Color& color, Blend blend, bool textured) {
  Texel texel = ToTexel(color);
  // The colour was multiplied by alpha beforehand, so opacity still sets its strength once alpha
  // is zero.
  if (blend == Blend::Additive) texel.a = 0;
  return {.position = position, .color = texel, .uvAndLocal = Vec4(uv, 0, 0), .edge = Vec3(0, 0, textured)};
}

void AddSprite(QuadBatch& batch, const Texture& texture, Vec3 centre, Vec3 right, Vec3 up, const Color& color,
               Blend blend) {
  const auto corner = [&](Vec2 uv) {
    // Maps uv from 0..1 to -1..1: (1, 0) lands at centre + right - up.
    return FlatCorner(centre + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), uv, color, blend, bool(texture));
  };
  batch.AddCorners(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, texture);
}

}  // namespace vow
