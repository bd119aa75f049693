/*
 * Adds a virtual camera, sets its blend time and hides its object, so that it takes no part until
 * something shows it.
 */
#include "content/kit/staging/Cameras.h"
#include "engine/camera/VirtualCamera.h"

namespace vow {

Object& AddHiddenCamera(Object& parent, std::string name, Vec3 position, Vec3 target, float fieldOfView,
                        std::optional<float> blendSeconds) {
  VirtualCamera& camera = AddVirtualCamera(parent, std::move(name), position, target, fieldOfView);
  camera.blendIn = blendSeconds;
  camera.GetObject().Hide();
  return camera.GetObject();
}

}  // namespace vow
