#include "engine/ui/Atlas.h"

#include <map>

#include "engine/ui/Fonts.h"

namespace vow {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGutter = 6;           ///< Keeps neighbours apart in the smaller mipmaps.
constexpr float kLetterTexels = 56;  ///< To a font size.
constexpr float kLetterReach = 0.22f;
constexpr float kSilhouetteTexels = 40;  ///< From the middle to a side.
constexpr float kSilhouetteReach = 0.25f;

/// Packs cells in rows, and takes a new page when one is full.
class Atlas {
 public:
  AtlasCell Add(const Bitmap& bitmap, const Rect& area, float fieldRange = 0) {
    if (pen_.x + bitmap.size.x + kGutter > kPageSize) pen_ = {kGutter, rowEnd_ + kGutter};
    if (!page_ || pen_.y + bitmap.size.y + kGutter > kPageSize) {
      page_ = Texture(Bitmap({kPageSize, kPageSize}), {.mipmaps = true});
      pen_ = {kGutter, kGutter};
      rowEnd_ = 0;
    }
    const TexelRect texels{pen_, pen_ + bitmap.size};
    Bitmap& page = page_.Edit(texels);
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) page.At(pen_.x + x, pen_.y + y) = bitmap.At(x, y);
    }
    pen_.x = texels.max.x + kGutter;
    rowEnd_ = std::max(rowEnd_, texels.max.y);
    return {page_, {Vec2(texels.min) / float(kPageSize), Vec2(texels.max) / float(kPageSize)}, area, fieldRange};
  }

  /// `distance(Vec2)` is negative inside an outline that lies within `bounds`.
  template <class Distance>
  AtlasCell AddField(const Rect& bounds, float reach, float texelsPerUnit, Distance&& distance) {
    const glm::ivec2 size(glm::ceil((bounds.Size() + 2 * reach) * texelsPerUnit));
    const Rect area{bounds.min - reach, bounds.min - reach + Vec2(size) / texelsPerUnit};
    const auto alphaAt = [&](Vec2 uv) {
      return kWhite.WithAlpha(Clamp01(0.5f - distance(area.min + uv * area.Size()) / (2 * reach)));
    };
    return Add(PaintBitmap(size, alphaAt), area, 2 * reach);
  }

  std::map<std::pair<Font, char32_t>, AtlasCell> letters;
  std::map<char32_t, AtlasCell> emoji;
  std::map<float (*)(Vec2), AtlasCell> silhouettes;

 private:
  Texture page_;
  glm::ivec2 pen_{0};
  int rowEnd_ = 0;
};

Atlas& TheAtlas() {
  static Atlas atlas;
  return atlas;
}

float DistanceToOutline(const std::vector<OutlineEdge>& outline, Vec2 point) {
  float nearest = INFINITY;
  int winding = 0;
  for (const OutlineEdge& edge : outline) {
    const Vec2 along = edge.to - edge.from;
    const Vec2 offset = point - edge.from;
    const Vec2 away = offset - along * Clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-12f));
    nearest = std::min(nearest, glm::dot(away, away));
    const bool crosses = (edge.from.y <= point.y) != (edge.to.y <= point.y);
    if (crosses && (along.x * offset.y > along.y * offset.x) == (along.y > 0)) winding += along.y > 0 ? 1 : -1;
  }
  return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

}  // namespace

const AtlasCell& LetterCell(Font font, char32_t code) {
  AtlasCell& cell = TheAtlas().letters[{font, code}];
  if (cell.page) return cell;
  const std::vector<OutlineEdge> outline = LetterOutline(font, code);
  Rect bounds = outline.empty() ? Rect{} : Rect{outline[0].from, outline[0].from};
  for (const OutlineEdge& edge : outline) bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
  return cell = TheAtlas().AddField(bounds, kLetterReach, kLetterTexels,
                                    [&](Vec2 point) { return DistanceToOutline(outline, point); });
}

const AtlasCell& EmojiCell(char32_t code) {
  AtlasCell& cell = TheAtlas().emoji[code];
  if (cell.page) return cell;
  const Bitmap bitmap = LoadEmoji(code);
  const Vec2 half{float(bitmap.size.x) / float(std::max(bitmap.size.y, 1)), 1};
  return cell = TheAtlas().Add(bitmap, {-half, half});
}

const AtlasCell& SilhouetteCell(float (*distance)(Vec2)) {
  AtlasCell& cell = TheAtlas().silhouettes[distance];
  if (cell.page) return cell;
  return cell = TheAtlas().AddField({Vec2(-1), Vec2(1)}, kSilhouetteReach, kSilhouetteTexels, distance);
}

}  // namespace vow
