#pragma once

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
  /// Fills in `shot.posed`, once no work is left.
  void Pose(Shot& shot);

  /// Lets go of the meshes that nothing else holds. Those with a key may be asked for again, so they only go when
  /// the sweep is `thorough`.
  void Sweep(bool thorough);
  void Clear() { entries_.clear(); }

  /// The level that suits `instance` if it is small and lies at its origin.
  static Detail GuessDetail(const MeshInstance& instance, const Shot& shot);

 private:
  struct Level {
    std::unique_ptr<PackedMesh> packed;
    bool asked = false;
    bool backlogged = false;
  };
  struct Entry {
    Mesh mesh;
    std::array<Level, 2> levels;

    Level& At(Detail detail) { return levels[std::size_t(detail)]; }
    /// Null when there is no level yet.
    const PackedMesh* Nearest(Detail detail) const;
  };

  Entry& EntryFor(const Mesh& mesh);
  static Detail ChooseDetail(const PosedMesh& posed, const Shot& shot);
  static PosedMesh Place(const MeshInstance& instance, const PackedMesh& packed, Shot& shot);

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace vow
