#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Placed.h"

namespace vow {

/// Moves the bodies that are not kinematic, in a Bullet world that mirrors the scene's solid colliders.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  /// Runs one physics step, unless everything has come to rest. `disturbed` tells that a solid collider has moved,
  /// come or gone by anything but the simulation.
  void Step(std::span<const Placed> colliders, std::span<Rigidbody* const> bodies, bool disturbed);
  /// What the moving bodies touched in the last step.
  const std::vector<Touch>& Touches() const { return touches_; }

 private:
  struct Mirror;
  struct World;

  void MirrorObstacle(const Placed& collider);
  void MirrorBody(Rigidbody& body, std::span<const Placed> colliders);
  void Advance();
  bool CollectTouches(const std::vector<Touch>& before);
  void WriteBack();

  std::unique_ptr<World> world_;
  std::vector<Touch> touches_;
  int calmSteps_ = 0;
};

}  // namespace vow
