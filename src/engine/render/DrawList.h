#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadBatch.h"

namespace vow {

/// One mesh at one place. It points into the scene, so it holds for one drawn frame only.
struct MeshInstance {
  const Mesh* mesh = nullptr;
  std::span<const Material> materials;
  Mat4 world{1};
  Color tint;
  const MeshRenderer* renderer = nullptr;  ///< Null for a particle.
};

/// What the drawables of a scene look like from one viewpoint.
class DrawList {
 public:
  /// Unlit, see-through polygons in the world, sorted as one against the rest.
  struct Flat {
    QuadBatch quads;
    Vec3 centre{0};
    int order = 0;
  };

  Vec3 eye{0};
  Quat facing{1, 0, 0, 0};

  std::vector<MeshInstance> meshes;
  std::deque<Flat> flats;
  std::vector<const QuadSource*> screenCanvases;

  QuadBatch& AddFlat(Vec3 centre, int order) { return flats.emplace_back(Flat{{}, centre, order}).quads; }
};

/// A corner of an unlit polygon in the world.
QuadBatch::Corner FlatCorner(Vec3 position, Vec2 uv, const Color& color, Blend blend, bool textured);

/// A picture that reaches from `centre` by `right` and `up` each way.
void AddSprite(QuadBatch& batch, const Texture& texture, Vec3 centre, Vec3 right, Vec3 up, const Color& color,
               Blend blend);

}  // namespace vow
