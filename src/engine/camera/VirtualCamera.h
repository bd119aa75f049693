#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace vow {

/// A viewpoint. The one shown most recently is live, and the main camera blends to it; hiding it returns to the one
/// before. Of several that wake together, the last in the hierarchy is live.
class VirtualCamera : public Component {
 public:
  float fieldOfView = 46;        ///< Vertical.
  std::optional<float> blendIn;  ///< Seconds to blend to this camera, in place of the rig's default.

  Ref<Object> follow;
  Vec3 followOffset{0};
  bool turnsWithTarget = false;  ///< The offset turns with the heading of `follow`, as for a chase.
  Ref<Object> lookAt;
  Vec3 lookOffset{0};  ///< Turns like `followOffset`.
  float lag = 0;       ///< Seconds that the camera trails behind its targets.

  /// Where it stands and what it looks at, both measured from `target`.
  VirtualCamera& Chase(Object& target, Vec3 offset, Vec3 aim, float lagSeconds = 0.25f);

 private:
  friend class CameraRig;

  void OnEnable() override;
  void OnDisable() override;
  /// Moves the object `seconds` on toward its targets.
  void Track(float seconds);

  Vec3 aim_{0};
};

/// A child that stands at `position` and looks at `target`, both in the parent's space. It is shown, as all objects
/// are.
VirtualCamera& AddVirtualCamera(Object& parent, std::string name, Vec3 position, Vec3 target, float fieldOfView = 46);

}  // namespace vow
