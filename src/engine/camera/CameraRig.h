#pragma once

#include <vector>

#include "engine/camera/VirtualCamera.h"

namespace vow {

class Camera;

/// On the main camera: puts it where the live virtual camera is, and shakes it. A scene's first camera cuts in.
class CameraRig : public Component {
 public:
  float defaultBlendTime = 2;  ///< Seconds; 0 cuts. Read at the end of the frame in which the live camera changes.

  /// A short jolt. 1 is a thud, 10 a blow, 30 a quake.
  void Shake(float strength = 1);
  bool IsBlending() const { return layers_.size() > 1; }

 private:
  friend class CameraDirector;

  struct Shot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 0;
  };
  /// A camera that fades in over the layers before it. Its last shot stands in once it is destroyed.
  struct Layer {
    Ref<VirtualCamera> camera;
    float secondsLeft = 0;
    float duration = 0;
    Shot shot;
  };

  void Step(VirtualCamera* live, float seconds);
  void GoLive(VirtualCamera& camera);
  Shot Blend(float seconds);
  void Jolt(float seconds);

  std::vector<Layer> layers_;
  bool running_ = false;  ///< A frame has been played through a virtual camera.
  float shakeDegrees_ = 0;
  float shakeAge_ = 0;
  Quat jolt_{1, 0, 0, 0};  ///< The part of the object's rotation that is shake.
};

/// The rig of `camera`, which is given one if it has none. For scene builders.
CameraRig& RigOf(Camera& camera);
/// The rig of the main camera.
CameraRig& TheCameraRig();

}  // namespace vow
