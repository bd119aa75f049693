/*
 * Draws lines and trails as ribbons of quads turned toward the viewpoint. Both renderers only
 * gather world points and hand them to SubmitAlong, which spreads width, colour and texture by the
 * share of length covered. A trail records its marks in the late update, and drawing just reads
 * them.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"

namespace vow {

void Ribbon::SubmitAlong(std::span<const Vec3> worldPoints, DrawList& list) const {
  float length = 0;
  for (std::size_t index = 1; index < worldPoints.size(); ++index) {
    length += glm::distance(worldPoints[index - 1], worldPoints[index]);
  }
  // Covers empty lists, single points and points that all coincide, before the list is read or the
  // length divides.
  if (length <= 0) return;

  QuadBatch& batch = list.AddFlat((worldPoints.front() + worldPoints.back()) * 0.5f, order);
  std::array<QuadBatch::Corner, 4> quad;
  float along = 0;
  for (std::size_t index = 0; index < worldPoints.size(); ++index) {
    const Vec3 point = worldPoints[index];
    const Vec3 before = worldPoints[index == 0 ? 0 : index - 1];
    const Vec3 after = worldPoints[std::min(index + 1, worldPoints.size() - 1)];
    along += glm::distance(before, point) / length;
    // At right angles to both the view and the line's local direction, so the ribbon shows its
    // flat side. Seen exactly end on, this is zero and the width collapses; the small floor below
    // prevents dividing by zero.
    const Vec3 across = glm::cross(point - list.eye, after - before);
    const Vec3 side = across * (Lerp(startWidth, endWidth, along) / 2 / std::max(glm::length(across), 1e-9f));
    const Color color = Lerp(startColor, endColor, along);
    // The last quad's far corners become this one's near corners, in swapped order to keep going
    // round the outline. At the first point there is no earlier pair, so nothing is added yet.
    quad = {quad[3], quad[2], FlatCorner(point + side, {along, 1}, color, blend, bool(texture)),
            FlatCorner(point - side, {along, 0}, color, blend, bool(texture))};
    if (index > 0) batch.AddCorners(quad, texture);
  }
}

void LineRenderer::Submit(DrawList& list) const {
  std::vector<Vec3> worldPoints = points;
  if (!worldSpace) {
    for (Vec3& point : worldPoints) point = GetObject().ToWorld(point);
  }
  SubmitAlong(worldPoints, list);
}

TrailRenderer::TrailRenderer() {
  endColor = kClear;
  endWidth = 0;
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time().now;
  // Runs even when not emitting, so a stopped trail still runs out.
  std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time > time; });
  const Vec3 position = GetObject().Position();
  if (emitting && (marks_.empty() || glm::distance(position, marks_.back().position) >= minDistance)) {
    marks_.push_back({position, now});
  }
}

void TrailRenderer::Submit(DrawList& list) const {
  std::vector<Vec3> worldPoints;
  // The object's own position joins the trail to it between marks. Going from newest to oldest
  // puts the start width and colour at the object.
  if (emitting) worldPoints.push_back(GetObject().Position());
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) worldPoints.push_back(mark->position);
  SubmitAlong(worldPoints, list);
}

}  // namespace vow
