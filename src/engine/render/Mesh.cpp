#include "engine/render/Mesh.h"

#include "engine/render/SharedByKey.h"

namespace vow {

struct Mesh::Shared {
  struct Level {
    std::once_flag meshing;
    MeshData data;
  };

  Recipe recipe;
  std::array<Level, 2> levels;
};

Mesh::Mesh(const std::string& key, Recipe recipe)
    : shared_(SharedByKey<Shared>(key, [&](Shared& shared) { shared.recipe = std::move(recipe); })) {}

Mesh::Mesh(MeshData data) : shared_(std::make_shared<Shared>()) { shared_->levels[0].data = std::move(data); }

const MeshData& Mesh::Data(Detail detail) const {
  if (!HasLevels()) return shared_->levels[0].data;
  Shared::Level& level = shared_->levels[std::size_t(detail)];
  std::call_once(level.meshing, [&] { level.data = Make(detail); });
  return level.data;
}

bool Mesh::HasLevels() const { return bool(shared_->recipe); }

MeshData Mesh::Make(Detail detail) const { return HasLevels() ? shared_->recipe(detail) : shared_->levels[0].data; }

}  // namespace vow
