/*
 * Keeps up to two packed levels of each mesh, filled by jobs that share ownership of the entry. A
 * mesh's extent is known only once some level is packed, so the caller repeats WorkFor, running
 * its jobs, until it returns none. Pose then picks from the levels that are ready. Jobs touch only
 * a level's packing, packed and ready, while the asked and backlogged flags belong to WorkFor.
 */
#include "engine/render/backend/MeshStore.h"

#include <utility>

namespace vow {
namespace {

/// Metres around its origin in which a mesh of unknown size is taken to lie.
constexpr float kGuessedReach = 2;

// A mesh without levels always uses the Fine slot. An empty result, possible only with a renderer,
// leaves the choice to distance.
std::optional<Detail> FixedDetail(const MeshInstance& instance) {
  if (!instance.mesh->HasLevels()) return Detail::Fine;
  return instance.renderer ? instance.renderer->detail : Detail::Coarse;
}

/// The skeleton that a head, a hat or a held thing hangs from.
const Skeleton* WearerOf(const MeshInstance& instance) {
  return instance.renderer ? instance.renderer->GetObject().FindInParents<Skeleton>() : nullptr;
}

}  // namespace

void MeshStore::Entry::Make(Detail detail) {
  Level& level = At(detail);
  // The same level may be queued both as a direct job and in a backlog. The second to arrive waits
  // for the first and packs nothing. If the recipe throws, the flag stays unset and a later call
  // tries again.
  std::call_once(level.packing, [&] {
    level.packed = Pack(mesh.Make(detail));
    // This has to follow the packing, because other threads read packed as soon as they see ready.
    level.ready = true;
  });
}

const PackedMesh* MeshStore::Entry::Nearest(Detail detail) const {
  // Takes the wanted level first, then the other one: with two levels, 1 minus the index turns 0
  // into 1 and 1 into 0.
  for (const std::size_t level : {std::size_t(detail), 1 - std::size_t(detail)}) {
    if (levels[level].ready) return &levels[level].packed;
  }
  return nullptr;
}

const std::shared_ptr<MeshStore::Entry>& MeshStore::EntryFor(const Mesh& mesh) {
  std::shared_ptr<Entry>& entry = entries_[mesh.Id()];
  if (!entry) {
    entry = std::make_shared<Entry>();
    entry->mesh = mesh;
  }
  return entry;
}

Detail MeshStore::GuessDetail(const MeshInstance& instance, const Shot& shot) {
  const Skeleton* wearer = WearerOf(instance);
  // A worn or held part is measured from its wearer, so that it gets the same distance as the
  // body.
  const Mat4& world = wearer ? wearer->GetObject().WorldMatrix() : instance.world;
  return FixedDetail(instance).value_or(shot.DetailAt(glm::distance(Vec3(world[3]), shot.list.eye), world));
}

Detail MeshStore::ChooseDetail(const PosedMesh& posed, const Shot& shot) {
  const MeshInstance& instance = *posed.instance;
  if (posed.joints || WearerOf(instance))
    return GuessDetail(instance, shot);  // So that all the parts of a figure agree.
  return FixedDetail(instance).value_or(shot.DetailAt(posed.extent.DistanceTo(shot.list.eye), instance.world));
}

PosedMesh MeshStore::Place(const MeshInstance& instance, const PackedMesh& packed, Shot& shot) {
  const Skeleton* skeleton = instance.renderer ? instance.renderer->skeleton.Get() : nullptr;
  if (!skeleton) return {&instance, &packed, nullptr, packed.extent.Transformed(instance.world)};

  // Meshes on the same skeleton share one list of matrices within a shot, which grows only as far
  // as needed. If 5 are there and this mesh needs 8, joints 5 to 7 are added.
  std::vector<Mat4>& joints = shot.joints[skeleton];
  while (joints.size() < packed.extentByJoint.size()) joints.push_back(skeleton->SkinMatrix(int(joints.size())));
  Extent extent;
  for (std::size_t joint = 0; joint < packed.extentByJoint.size(); ++joint) {
    // The union of the moved boxes also holds a vertex blended between two joints, since that lies
    // between two points inside it.
    extent.Include(packed.extentByJoint[joint].Transformed(joints[joint]));
  }
  return {&instance, &packed, &joints, extent};
}

std::vector<Action> MeshStore::WorkFor(std::span<Shot> shots, Backlog* backlog) {
  std::vector<Action> work;
  std::size_t fineJobs = 0;
  for (Shot& shot : shots) {
    const Frustum frustum(shot.worldToClip);
    for (const MeshInstance& instance : shot.list.meshes) {
      const std::shared_ptr<Entry>& entry = EntryFor(*instance.mesh);
      Detail detail = GuessDetail(instance, shot);
      const PackedMesh* known = entry->Nearest(Detail::Coarse);
      if (!known) {
        const Vec3 origin(instance.world[3]);
        const bool likelySeen = frustum.Touches({origin - kGuessedReach, origin + kGuessedReach});
        // What is probably out of view gets the coarse level unless its detail is fixed, just so
        // that its real extent becomes known.
        if (!likelySeen) detail = FixedDetail(instance).value_or(Detail::Coarse);
      } else {
        const PosedMesh posed = Place(instance, *known, shot);
        if (!frustum.Touches(posed.extent)) continue;
        detail = ChooseDetail(posed, shot);
      }

      Level& level = entry->At(detail);
      // Many instances may share a mesh, but a level is handed out once. One whose recipe failed
      // stays asked, so it is not returned again and the caller's loop can end.
      if (level.ready || level.asked) continue;
      const auto make = [entry, detail] { entry->Make(detail); };
      // Waiting is allowed only when another level can stand in and the shot does not set its own
      // detail. The level is not marked as asked, so a later call without a backlog can still
      // demand it at once.
      if (known && backlog && !shot.detail) {
        if (!std::exchange(level.backlogged, true)) backlog->Add(make);
        continue;
      }
      level.asked = true;
      // The longest jobs go first, so that all cores finish together.
      work.insert(detail == Detail::Fine ? work.begin() + std::ptrdiff_t(fineJobs++) : work.end(), make);
    }
  }
  return work;
}

void MeshStore::MakeAhead(const MeshInstance& instance, const Shot& shot, Backlog& backlog) {
  const std::shared_ptr<Entry>& entry = EntryFor(*instance.mesh);
  const Detail detail = GuessDetail(instance, shot);
  // Queuing a level twice does no harm, because Make packs it only once.
  if (!entry->At(detail).ready) backlog.Add([entry, detail] { entry->Make(detail); });
}

void MeshStore::Pose(Shot& shot) {
  for (const MeshInstance& instance : shot.list.meshes) {
    const Entry& entry = *EntryFor(*instance.mesh);
    const PackedMesh* known = entry.Nearest(Detail::Coarse);
    if (!known) continue;  // Its recipe failed, which has been reported.
    // The coarse level, or whatever is ready, is placed first, because choosing the detail takes
    // the extent where the instance really is.
    PosedMesh posed = Place(instance, *known, shot);
    const Detail detail = ChooseDetail(posed, shot);
    const PackedMesh* chosen = entry.Nearest(detail);
    if (instance.renderer && instance.renderer->deform) {
      // The deformation works on data of its own, so other instances of the mesh keep their shape.
      // The result is packed anew on each call, and its sections get new serials.
      MeshData data = entry.mesh.Data(detail);
      instance.renderer->deform(data);
      chosen = &shot.deformed.emplace_back(Pack(data));
    }
    shot.posed.push_back(chosen == known ? posed : Place(instance, *chosen, shot));
  }
}

void MeshStore::Sweep(bool thorough) {
  std::erase_if(entries_, [thorough](const auto& entry) {
    // The entry holds a handle itself, so being the last one means that no one outside wants the
    // mesh.
    const Mesh& mesh = entry.second->mesh;
    return mesh.IsLastHandle() && (thorough || !mesh.HasLevels());
  });
}

}  // namespace vow
