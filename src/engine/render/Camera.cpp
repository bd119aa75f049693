/*
 * Keeps the enabled cameras in a list that picks the main one, and converts between world and
 * screen places. Enabling appends a camera and disabling removes it, so the search from the back
 * finds the latest. Both conversions share HalfExtent and must stay inverses of each other.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"

namespace vow {
namespace {

struct LiveCameras : System {
  std::vector<Ref<Camera>> oldestFirst;
};

std::vector<Ref<Camera>>& Cameras() { return TheEngine().Get<LiveCameras>().oldestFirst; }

}  // namespace

Camera* Camera::TryMain() {
  const std::vector<Ref<Camera>>& cameras = Cameras();
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(),
                                  [](const Ref<Camera>& camera) { return camera && camera->isMain; });
  if (found != cameras.rend()) return found->Get();
  // While a scene wakes, its camera may not have had its turn yet.
  for (Camera* camera : FindAll<Camera>()) {
    if (camera->isMain && camera->IsEnabled()) return camera;
  }
  return nullptr;
}

Camera& Camera::Main() {
  Camera* camera = TryMain();
  if (!camera) ThrowFault("the scene has no main camera");
  return *camera;
}

// Both axes are divided by the same fixed height, so a larger screen widens the view instead of
// stretching it.
Vec2 Camera::HalfExtent() const { return ScreenSize() * (std::tan(glm::radians(fieldOfView) / 2) / kScreenHeight); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::inverse(GetObject().Rotation()) * (point - GetObject().Position());
  // Keeps the division finite for points level with the camera, without changing their side. The
  // returned z is the true depth.
  const float depth = std::copysign(std::max(std::abs(seen.z), 1e-6f), seen.z);
  return {(Vec2(seen) / (HalfExtent() * depth) + 1.f) * 0.5f * ScreenSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
  // At depth 1 the screen's edges lie at plus and minus HalfExtent; the depth scales that point
  // outward.
  const Vec3 seen = Vec3((point / ScreenSize() * 2.f - 1.f) * HalfExtent(), 1) * depth;
  return GetObject().Position() + GetObject().Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 point) const {
  const Vec3 origin = GetObject().Position();
  return {origin, glm::normalize(ScreenToWorld(point, 1) - origin)};
}

void Camera::OnEnable() { Cameras().emplace_back(this); }

void Camera::OnDisable() {
  // References that have gone empty are swept out along the way.
  std::erase_if(Cameras(), [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace vow
