#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Object.h"

namespace vow {

/// The floor that agents walk: baked when it is created, from the solid box colliders below its object, as they stand
/// then. Floors are walked on, and furniture is walked round, with the agent's radius kept clear of it. A walkable
/// patch smaller than a square metre, such as a table's top, is left out.
class NavSurface : public Component {
 public:
  float agentRadius = 0.3f;  ///< Metres.
  float agentHeight = 1.7f;
  float maxClimb = 0.2f;  ///< The highest step that is walked up.
  float cellSize = 0.1f;  ///< Metres; smaller is finer and slower to bake.

  NavSurface();
  ~NavSurface() override;

  /// Bakes again, after the furniture has moved.
  void Bake();
  bool IsBaked() const { return baked_ != nullptr; }
  /// The walkable point nearest `point`, looking `reach` metres to each side and up and down.
  std::optional<Vec3> NearestWalkable(Vec3 point, float reach = 4) const;
  /// The corners of a way from `from` to `to`, starting after `from` and ending on `to` itself when it is walkable,
  /// or else on the walkable point nearest it. Empty when no way leads there.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  struct Baked;

  void OnCreate() override { Bake(); }

  std::unique_ptr<Baked> baked_;
};

}  // namespace vow
