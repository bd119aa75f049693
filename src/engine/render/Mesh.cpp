#include "engine/render/Mesh.h"

#include <mutex>
#include <unordered_map>

namespace vow {

struct Mesh::Shared {
  Recipe recipe;
  std::array<std::once_flag, 2> meshed;
  std::array<MeshData, 2> levels;
};

Mesh::Mesh(const std::string& key, Recipe recipe) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::weak_ptr<Shared>> byKey;
  const std::lock_guard lock(mutex);
  std::weak_ptr<Shared>& known = byKey[key];
  shared_ = known.lock();
  if (shared_) return;
  known = shared_ = std::make_shared<Shared>();
  shared_->recipe = std::move(recipe);
}

Mesh::Mesh(MeshData data) : shared_(std::make_shared<Shared>()) { shared_->levels[0] = std::move(data); }

const MeshData& Mesh::Data(Detail detail) const {
  if (!shared_->recipe) return shared_->levels[0];
  const auto level = std::size_t(detail);
  std::call_once(shared_->meshed[level], [&] { shared_->levels[level] = shared_->recipe(detail); });
  return shared_->levels[level];
}

}  // namespace vow
