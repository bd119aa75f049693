#pragma once

#include "engine/camera/VirtualCamera.h"

namespace vow {

/// Drives a virtual camera round a target, looking at it. Its one axis is the angle about the target's vertical,
/// turned by the pointer's sideways movement while a press that began off the controls is held, in game time.
class OrbitCamera : public Component {
 public:
  Ref<Object> target;
  float distance = 3;   ///< Metres from the target, along the floor.
  float height = 1.5f;  ///< Metres above the target.
  Vec3 aim{0, 1, 0};    ///< Looked at, from the target.
  float angle = 0;      ///< Degrees about the vertical; at 0 it stands on the target's -z.
  /// For each screen unit that the pointer moves sideways. A drag to the right swings the camera left round the target,
  /// as if the target were turned by hand.
  float degreesPerUnit = 0.3f;
  float maxSpeed = 240;  ///< Degrees a second at most; 0 for no limit.

  /// Puts it where its angle says, at once.
  void Place();

 private:
  void CheckWiring(Wiring& wiring) const override;
  void OnUpdate() override;
};

/// A child of `parent` circling `target` at `distance` and `height`, with a virtual camera of `fieldOfView`.
OrbitCamera& AddOrbitCamera(Object& parent, std::string name, Object& target, float distance, float height,
                            float fieldOfView = 46);

}  // namespace vow
