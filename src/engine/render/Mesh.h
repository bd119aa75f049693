#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/MeshData.h"

namespace vow {

/// A shared handle to a shape that is meshed only when something draws it.
class Mesh {
 public:
  /// Runs on any thread, so it must hold what it needs by value.
  using Recipe = std::function<MeshData(Detail)>;

  Mesh() = default;
  /// Meshes with the same `key` are one mesh, so the key must name everything that the recipe depends on.
  Mesh(const std::string& key, Recipe recipe);
  /// A finished mesh that is shared with no other.
  explicit Mesh(MeshData data);

  explicit operator bool() const { return shared_ != nullptr; }
  bool operator==(const Mesh&) const = default;

  /// Meshes it now if that has not been done, and keeps the result. Any thread may ask.
  const MeshData& Data(Detail detail = Detail::Fine) const;
  /// How far it reaches above its origin: 0 until some level has been meshed, for this meshes nothing.
  float KnownTop() const;

  // For the renderer

  const void* Id() const { return shared_.get(); }
  bool IsLastHandle() const { return shared_.use_count() == 1; }
  /// False for a finished mesh, which is the same at every level.
  bool HasLevels() const;
  /// Like Data, but keeps nothing: the renderer has a packed copy that takes half the room.
  MeshData Make(Detail detail) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace vow
