#include "engine/ui/Atlas.h"

#include <map>
#include <utility>

#include "engine/ui/Fonts.h"

namespace vow {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGrowth = 256;         ///< Rows; more than any cell has.
constexpr int kShelfStep = 16;       ///< Cells whose heights round up to the same multiple of this share a shelf.
constexpr int kGutter = 6;           ///< Keeps neighbours apart in the smaller mipmaps.
constexpr float kLetterTexels = 56;  ///< To a font size.
constexpr float kLetterReach = 0.22f;
constexpr float kSilhouetteTexels = 40;  ///< From the middle to a side.
constexpr float kSilhouetteReach = 0.25f;

/// Packs cells on shelves. A page begins at half its height, grows until it is square, and is then followed by another.
class Atlas {
 public:
  AtlasCell Add(const Bitmap& bitmap, const Rect& area, float fieldRange = 0) {
    const glm::ivec2 corner = Reserve(bitmap.size);
    const TexelRect texels{corner, corner + bitmap.size};
    Bitmap& page = page_.Edit(texels);
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) page.At(corner.x + x, corner.y + y) = bitmap.At(x, y);
    }
    return {page_, {Vec2(texels.min) / Vec2(page.size), Vec2(texels.max) / Vec2(page.size)}, area, fieldRange};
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
  glm::ivec2 Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (!pens_.contains(height) || pens_[height].x + size.x + kGutter > kPageSize) {
      const int end = shelvesEnd_ + height + kGutter;
      if (!page_ || end > kPageSize) {
        BeginPage();
      } else if (end > page_.Texels().size.y) {
        GrowPage();
      }
      pens_[height] = {kGutter, shelvesEnd_};
      shelvesEnd_ += height + kGutter;
    }
    glm::ivec2& pen = pens_[height];
    return std::exchange(pen, pen + glm::ivec2(size.x + kGutter, 0));
  }

  void BeginPage() {
    page_ = Texture(Bitmap({kPageSize, kPageSize / 2}), {.mipmaps = true});
    pens_.clear();
    shelvesEnd_ = kGutter;
  }

  /// Into another texture, because what this frame has drawn so far has the old one's uvs.
  void GrowPage() {
    const int height = page_.Texels().size.y;
    const float share = float(height) / float(height + kGrowth);
    Bitmap taller({kPageSize, height + kGrowth});
    std::copy(page_.Texels().texels.begin(), page_.Texels().texels.end(), taller.texels.begin());
    const Texture old = std::exchange(page_, Texture(std::move(taller), {.mipmaps = true}));
    const auto move = [&](auto& cells) {
      for (auto& [key, cell] : cells) {
        if (cell.page != old) continue;
        cell.page = page_;
        cell.uv.min.y *= share;
        cell.uv.max.y *= share;
      }
    };
    move(letters);
    move(emoji);
    move(silhouettes);
  }

  Texture page_;
  std::map<int, glm::ivec2> pens_;  ///< Where the next cell goes, by the height of its shelf.
  int shelvesEnd_ = 0;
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
