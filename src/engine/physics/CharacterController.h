#pragma once

#include "engine/physics/Raycast.h"

namespace vow {

/// Walks its object by code, sliding along the solid colliders in its way rather than passing through them. It carries
/// a capsule and a kinematic body, so it sets off triggers as it goes.
class CharacterController : public Component {
 public:
  Ref<Collider> capsule;  ///< What runs into things. Made by AddCharacterController.
  LayerMask blockedBy = kTouchableLayers;

  /// Moves for this frame at `velocity`, in metres a second, and returns how far it went. At time scale 0 it stays.
  Vec3 Move(Vec3 velocity);
  /// Of this frame's moves, or of the last frame's until this one moves; exactly zero when nothing moved, also at time
  /// scale 0.
  Vec3 Velocity() const;

 private:
  void CheckWiring(Wiring& wiring) const override;

  std::int64_t frame_ = -2;  ///< Of the last move.
  Vec3 moved_{0};            ///< In that frame.
  Vec3 velocity_{0};
};

/// A standing capsule of `radius` and `height`, from the object's origin up, with a kinematic body and a controller.
CharacterController& AddCharacterController(Object& object, float radius = 0.3f, float height = 1.7f);

}  // namespace vow
