/*
 * Collects flat polygons as triangles, split into runs that each need at most one texture.
 * Rectangles go through `AddRect` to `AddPolygon`, which clips them and packs their style into
 * every corner, and then to `AddCorners`, which writes the indices. `Extend` must be told of every
 * index added, since a run is only a range of them. `QuadSource::Submit` fills a batch for a
 * canvas in the world and queues itself for one on the screen.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/DrawList.h"

namespace vow {
namespace {

/// The part of a convex polygon that lies to the `side` (1 or -1) of `limit` along `axis`.
std::vector<QuadVertex> Cut(std::span<const QuadVertex> polygon, int axis, float limit, float side) {
  std::vector<QuadVertex> kept;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const QuadVertex& from = polygon[index];
    const QuadVertex& to = polygon[(index + 1) % polygon.size()];
    const float fromInside = (from.position[axis] - limit) * side;
    const float toInside = (to.position[axis] - limit) * side;
    if (fromInside >= 0) kept.push_back(from);
    // No crossing, or an end that lies on the limit and needs no new corner. Past here the signs
    // differ, so the division is never by 0. From 2 to 6 with a limit of 5 and a side of -1, the
    // values are 3 and -1, and t = 3 / 4 lands on 5.
    if (fromInside * toInside >= 0) continue;
    const float t = fromInside / (fromInside - toInside);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t),
                    Lerp(from.local, to.local, t)});
  }
  return kept;
}

}  // namespace

void QuadBatch::AddPolygon(std::span<const QuadVertex> polygon, const QuadStyle& style) {
  if (std::all_of(polygon.begin(), polygon.end(), [](const QuadVertex& vertex) { return vertex.color.a <= 0; })) return;
  std::vector<QuadVertex> clipped;
  const auto outside = [&](const QuadVertex& vertex) { return !clip->Contains(vertex.position); };
  if (clip && std::any_of(polygon.begin(), polygon.end(), outside)) {
    for (const int axis : {0, 1}) {
      // `polygon` is a view of `clipped` from here on, so `clipped` must live until the corners
      // are packed. A polygon wholly outside ends up empty, and `AddCorners` ignores it.
      polygon = clipped = Cut(Cut(polygon, axis, clip->min[axis], 1), axis, clip->max[axis], -1);
    }
  }

  // A radius beyond half the shorter side is held to that half.
  const float radius = std::min({style.radius, style.halfSize.x, style.halfSize.y});
  thread_local std::vector<Corner> corners;
  corners.clear();
  for (const QuadVertex& vertex : polygon) {
    Texel color = ToTexel(vertex.color);
    if (style.additive) color.a = 0;
    corners.push_back({Vec3(vertex.position, 0), color, Vec4(vertex.uv, vertex.local),
                       Vec4(style.halfSize, radius, style.stroke),
                       Vec3(style.softness, style.fieldEdge, style.texture ? 1 : 0)});
  }
  AddCorners(corners, style.texture);
}

void QuadBatch::AddRect(const Rect& rect, const QuadStyle& style, Color bottom, Color top, const Rect& uv) {
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  // The quad is larger than the rect by the margin, and uv runs on in proportion, so that `uv`
  // still fits the rect itself: 100 wide with a margin of 2 spans -0.02 to 1.02.
  const Vec2 reach = rect.Size() * 0.5f + style.Margin();
  const auto corner = [&](Vec2 side, const Color& color) {
    const Vec2 local = side * reach;
    return QuadVertex{rect.Centre() + local, color, uv.Centre() + uv.Size() * local / rect.Size(), local};
  };
  AddPolygon(std::array{corner({-1, -1}, bottom), corner({1, -1}, bottom), corner({1, 1}, top), corner({-1, 1}, top)},
             style);
}

void QuadBatch::AddCorners(std::span<const Corner> polygon, const Texture& texture) {
  if (polygon.size() < 3) return;
  const auto first = std::uint32_t(corners_.size());
  corners_.insert(corners_.end(), polygon.begin(), polygon.end());
  // A fan from the first corner, which only suits convex polygons. Four corners give 0 1 2 and 0 2
  // 3.
  for (std::uint32_t last = first + 2; last < corners_.size(); ++last) {
    indices_.insert(indices_.end(), {first, last - 1, last});
  }
  Extend(texture, 3 * (int(polygon.size()) - 2));
}

void QuadBatch::Append(const QuadBatch& other, const Mat4& transform) {
  // Must come before the corners are added, as the shift is the count of those already here.
  for (const std::uint32_t index : other.indices_) indices_.push_back(index + std::uint32_t(corners_.size()));
  for (Corner corner : other.corners_) {
    corner.position = Vec3(transform * Vec4(corner.position, 1));
    corners_.push_back(corner);
  }
  for (const Run& run : other.runs_) Extend(run.texture, run.count);
}

void QuadBatch::Clear() {
  corners_.clear();
  indices_.clear();
  runs_.clear();
}

void QuadBatch::Extend(const Texture& texture, int indexCount) {
  if (runs_.empty()) runs_.emplace_back();
  // Untextured quads join whatever run is open, and a run without a texture takes the first that
  // comes. Plain, A, plain, B makes two runs, split before B. This works because each corner
  // carries its own flag for whether it is textured.
  if (texture && texture != runs_.back().texture) {
    if (runs_.back().texture) runs_.push_back({.first = runs_.back().first + runs_.back().count});
    runs_.back().texture = texture;
  }
  runs_.back().count += indexCount;
}

void QuadSource::Submit(DrawList& list) const {
  if (const std::optional<Mat4> toWorld = CanvasToWorld()) {
    QuadBatch flat;
    Fill(flat);
    // The matrix's last column is the canvas's origin in the world.
    list.AddFlat(Vec3((*toWorld)[3]), SortOrder()).Append(flat, *toWorld);
  } else {
    list.screenCanvases.push_back(this);
  }
}

}  // namespace vow
