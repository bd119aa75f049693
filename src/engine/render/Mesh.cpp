/*
 * Keeps the state behind mesh handles and runs a recipe when a level is first asked for. `Data`
 * stores what `Make` returns, while a direct call to `Make` runs the recipe again.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/render/SharedByKey.h"

namespace vow {

struct Mesh::Shared {
  struct Level {
    std::once_flag meshing;
    MeshData data;
  };

  Recipe recipe;
  std::array<Level, 2> levels;
  std::atomic<float> top = 0;
};

Mesh::Mesh(const std::string& key, Recipe recipe)
    : shared_(SharedByKey<Shared>(key, [&](Shared& shared) { shared.recipe = std::move(recipe); })) {}

Mesh::Mesh(MeshData data) : shared_(std::make_shared<Shared>()) { shared_->levels[0].data = std::move(data); }

const MeshData& Mesh::Data(Detail detail) const {
  if (!HasLevels()) return shared_->levels[0].data;
  Shared::Level& level = shared_->levels[std::size_t(detail)];
  // Each level has its own flag: threads that ask for the same level wait for one run, and the
  // other level stays unmeshed.
  std::call_once(level.meshing, [&] { level.data = Make(detail); });
  return level.data;
}

float Mesh::KnownTop() const { return shared_->top; }

bool Mesh::HasLevels() const { return bool(shared_->recipe); }

MeshData Mesh::Make(Detail detail) const {
  MeshData data = HasLevels() ? shared_->recipe(detail) : shared_->levels[0].data;
  float top = 0;
  for (const Vertex& vertex : data.vertices) top = std::max(top, vertex.position.y);
  // The latest level made sets this, and it is never below 0.
  shared_->top = top;
  return data;
}

}  // namespace vow
