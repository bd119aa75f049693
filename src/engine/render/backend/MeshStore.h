#pragma once

#include <atomic>
#include <memory>
#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/render/backend/Backlog.h"
#include "engine/render/backend/Shot.h"

namespace vow {

/// Keeps meshes packed for drawing, and chooses their level of detail.
class MeshStore {
 public:
  /// The meshing and packing that `shots` still need, to run in parallel. Running it may show that more is needed:
  /// a mesh's size is not known before. With a `backlog`, a level that another can stand in for is left to that.
  std::vector<Action> WorkFor(std::span<Shot> shots, Backlog* backlog);
  /// Has `backlog` make the level of `instance` that `shot` is likely to want.
  void MakeAhead(const MeshInstance& instance, const Shot& shot, Backlog& backlog);
  /// Fills in `shot.posed`, once no work is left.
  void Pose(Shot& shot);

  /// Lets go of the meshes that nothing else holds. Those with a key may be asked for again, so they only go when
  /// the sweep is `thorough`.
  void Sweep(bool thorough);
  void Clear() { entries_.clear(); }

 private:
  struct Level {
    std::once_flag packing;
    std::atomic<bool> ready = false;
    PackedMesh packed;
    bool asked = false;
    bool backlogged = false;
  };
  /// Shared with the jobs that fill it, which may outlive its place in the store.
  struct Entry {
    Mesh mesh;
    std::array<Level, 2> levels;

    Level& At(Detail detail) { return levels[std::size_t(detail)]; }
    /// Any thread may ask.
    void Make(Detail detail);
    /// Null when there is no level yet.
    const PackedMesh* Nearest(Detail detail) const;
  };

  const std::shared_ptr<Entry>& EntryFor(const Mesh& mesh);
  /// The level that suits `instance` if it is small and lies at its origin.
  static Detail GuessDetail(const MeshInstance& instance, const Shot& shot);
  static Detail ChooseDetail(const PosedMesh& posed, const Shot& shot);
  static PosedMesh Place(const MeshInstance& instance, const PackedMesh& packed, Shot& shot);

  std::unordered_map<const void*, std::shared_ptr<Entry>> entries_;
};

}  // namespace vow
