/*
 * Paints on a model's texture where a ray meets its mesh. Each frame `Brush` turns the pointer, or
 * its tip, into a camera ray, `UvAt` finds the nearest triangle hit as a texture coordinate, and
 * `Stroke` paints from the last such point to the new one. The picture in `start_` is left as it
 * was, to restore from and for `AddCounter` to compare with.
 */
#include "engine/render/PaintSurface.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"

namespace vow {
namespace {

/// How far along `ray` it meets the triangle, and where in it; either side counts.
std::optional<std::pair<float, Vec2>> Meet(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a;
  const Vec3 ac = c - a;
  const Vec3 p = glm::cross(ray.direction, ac);
  const float determinant = glm::dot(ab, p);
  // A ray parallel to the triangle, or a triangle without area, gives a determinant near 0, which
  // the divisions below could not take.
  if (std::abs(determinant) < 1e-12f) return {};
  const Vec3 t = ray.origin - a;
  const float u = glm::dot(t, p) / determinant;
  if (u < 0 || u > 1) return {};
  const Vec3 q = glm::cross(t, ab);
  const float v = glm::dot(ray.direction, q) / determinant;
  if (v < 0 || u + v > 1) return {};
  // Counted in lengths of `ray.direction`, which need not be a unit vector.
  const float distance = glm::dot(ac, q) / determinant;
  if (distance < 0) return {};
  return std::pair(distance, Vec2(u, v));
}

std::uint8_t Toward(std::uint8_t from, std::uint8_t to, float share) {
  if (from == to || share <= 0) return from;
  // Rounding alone would stall a weak brush: from 100 to 103 at a share of 0.1 is 0.3, which
  // rounds to 0, so the step is raised to 1 and gives 101.
  const int step = std::max(1, int(std::lround(std::abs(int(to) - int(from)) * Clamp01(share))));
  return std::uint8_t(to > from ? std::min<int>(from + step, to) : std::max<int>(from - step, to));
}

}  // namespace

Texel PaintToward(Texel from, Texel to, float share) {
  return {Toward(from.r, to.r, share), Toward(from.g, to.g, share), Toward(from.b, to.b, share),
          Toward(from.a, to.a, share)};
}

std::optional<Vec2> PaintSurface::UvAt(const Ray& ray) const {
  const auto* renderer = GetObject().TryGet<MeshRenderer>();
  if (!renderer || !renderer->mesh) return {};
  const Object& object = GetObject();
  const Vec3 origin = object.ToLocal(ray.origin);
  // Taking the difference of two transformed points drops the object's translation but keeps its
  // turn and scale.
  const Ray local{origin, object.ToLocal(ray.origin + ray.direction) - origin};
  const MeshData& data = renderer->mesh.Data();
  std::optional<float> nearest;
  Vec2 uv{0};
  for (std::size_t index = 0; index + 2 < data.indices.size(); index += 3) {
    const Vertex& a = data.vertices[data.indices[index]];
    const Vertex& b = data.vertices[data.indices[index + 1]];
    const Vertex& c = data.vertices[data.indices[index + 2]];
    const auto met = Meet(local, a.position, b.position, c.position);
    if (!met || (nearest && met->first >= *nearest)) continue;
    nearest = met->first;
    const Vec2 weights = met->second;
    // `Meet` gives the weights of b and c; a has the rest, so the three add up to 1.
    uv = a.uv * (1 - weights.x - weights.y) + b.uv * weights.x + c.uv * weights.y;
  }
  return nearest ? std::optional(uv) : std::nullopt;
}

void PaintSurface::Stroke(Vec2 from, Vec2 to, float radius, float strength, const Paint& paint, bool joined) {
  const glm::ivec2 size = start_.size;
  const Vec2 start = from * Vec2(size);
  const Vec2 end = to * Vec2(size);
  // The extra texel leaves room for the soft edge, which runs half a texel past the radius. The
  // area's max is exclusive, and clipping to the picture keeps the loops inside the bitmap.
  const float reach = radius + 1;
  const TexelRect area{glm::max(glm::ivec2(glm::floor(glm::min(start, end) - reach)), 0),
                       glm::min(glm::ivec2(glm::ceil(glm::max(start, end) + reach)), size)};
  if (area.Empty()) return;
  Bitmap& bitmap = texture.Edit(area);
  const Vec2 stroke = end - start;
  // A joined stroke shorter than half a texel counts as staying still and paints its full dab.
  const bool goesOn = joined && glm::length(stroke) >= 0.5f;
  // The floor keeps the division below finite when both ends are the same point.
  const float squaredLength = std::max(glm::dot(stroke, stroke), 1e-6f);
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - start;
      const float distance = glm::distance(offset, stroke * Clamp01(glm::dot(offset, stroke) / squaredLength));
      // A texel's width of soft edge.
      const float cover = strength * Clamp01(radius - distance + 0.5f);
      // What the round end of the stroke before gave this texel. With a cover of 0.5 and 0.2
      // before, the share is 0.3 / 0.8 = 0.375, and 0.2 + 0.8 * 0.375 makes 0.5. `strength` must
      // be at most 1, so that `before` is below 1 wherever the division is reached.
      const float before = goesOn ? strength * Clamp01(radius - glm::length(offset) + 0.5f) : 0;
      if (cover <= before) continue;
      // Going this much of what is left of the way after `before` of it makes `cover` of it in all.
      bitmap.At(x, y) = paint(bitmap.At(x, y), start_.At(x, y), (cover - before) / (1 - before));
    }
  }
  for (ChangeCounter& counter : counters_) counter.Update(bitmap, area);
}

const ChangeCounter& PaintSurface::AddCounter(const ChangeCounter::Watch& watch, int tolerance) {
  ChangeCounter& counter = counters_.emplace_back(start_, watch, tolerance);
  // Goes over the whole picture once, so that painting done before the counter was added is
  // counted too.
  counter.Update(texture.Texels(), {{0, 0}, start_.size});
  return counter;
}

const ChangeCounter& PaintSurface::AddCounterFromNow(const ChangeCounter::Watch& watch, int tolerance) {
  ChangeCounter& counter = counters_.emplace_back(texture.Texels(), watch, tolerance);
  return counter;
}

PaintSurface& AddPaintSurface(Object& model, Bitmap start) {
  auto& surface = model.Add<PaintSurface>();
  // The texture is made before `start` is moved from. Only the material slots that exist now are
  // given it.
  surface.texture = Texture(start);
  surface.start_ = std::move(start);
  for (Material& material : model.Get<MeshRenderer>().materials) material.texture = surface.texture;
  return surface;
}

// A miss leaves `last_` as it is, so a caller other than `OnUpdate` must call `EndStroke` itself,
// or the next hit is joined to the old point across the gap.
bool Brush::PaintAlong(const Ray& ray) {
  const std::optional<Vec2> uv = surface ? surface->UvAt(ray) : std::nullopt;
  if (!uv) return false;
  const Texel ink = ToTexel(color);
  const BrushMode how = mode;
  const auto toward = [&](Texel now, Texel start, float share) {
    return PaintToward(now, how == BrushMode::Restore ? start : ink, share);
  };
  // Without a last point the stroke starts and ends at the hit and is not joined, which makes a
  // single full dab.
  surface->Stroke(last_.value_or(*uv), *uv, radius, Clamp01(strength), paint ? paint : PaintSurface::Paint(toward),
                  last_.has_value());
  last_ = uv;
  return true;
}

void Brush::CheckWiring(Wiring& wiring) const { wiring.Need(surface, "surface"); }

void Brush::OnUpdate() {
  const PointerState& pointer = Pointer();
  const Camera* camera = Camera::TryMain();
  if (!active || !pointer.held || pointer.claimed || Time().delta <= 0 || !camera) {
    EndStroke();
    return;
  }
  const Vec2 at = tip ? Vec2(camera->WorldToScreen(tip->Position())) : pointer.position;
  if (!PaintAlong(camera->ScreenRay(at))) EndStroke();
}

}  // namespace vow
