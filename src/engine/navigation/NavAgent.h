#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavSurface.h"

namespace vow {

/// Walks its object over a NavSurface to a destination, turning toward the way it goes, in game time. It plans a way
/// only when it is given a new destination, and stops exactly on it with a velocity of exactly zero. Whenever it is
/// switched on, say as its walker gets up from a seat, it first steps onto the walkable point nearest it, and plans
/// afresh from there if it had somewhere to go.
class NavAgent : public Component {
 public:
  Ref<NavSurface> surface;
  float speed = 1.4f;     ///< Metres a second.
  float turnSpeed = 540;  ///< Degrees a second about the vertical; 0 leaves its heading alone.

  /// Does nothing if that is already its destination.
  void SetDestination(Vec3 destination);
  /// Forgets the destination and stands still.
  void Stop();
  std::optional<Vec3> Destination() const { return destination_; }
  /// At its destination, or with none; false while no way leads there.
  bool HasArrived() const { return !destination_ || (corners_.empty() && !lost_); }
  /// True when the last destination given could not be reached.
  bool IsLost() const { return lost_; }
  Vec3 Velocity() const { return velocity_; }
  /// How many ways it has planned: one for each new destination, and one each time it is switched on with one.
  int Plans() const { return plans_; }

 private:
  void CheckWiring(Wiring& wiring) const override;
  void OnEnable() override;
  void OnDisable() override { velocity_ = Vec3(0); }
  void OnUpdate() override;
  void Plan();

  std::optional<Vec3> destination_;
  std::vector<Vec3> corners_;  ///< Still ahead, the destination last.
  bool planned_ = true;
  bool lost_ = false;
  Vec3 velocity_{0};
  int plans_ = 0;
};

}  // namespace vow
