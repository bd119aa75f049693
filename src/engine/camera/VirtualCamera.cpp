/*
 * Stands in the director's list while enabled, and moves its object only when the rig calls Track.
 * Position and aim trail their targets with the same lag.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraDirector.h"

namespace vow {

VirtualCamera& VirtualCamera::Chase(Object& target, Vec3 offset, Vec3 aim, float lagSeconds) {
  follow = lookAt = target;
  followOffset = offset;
  lookOffset = aim;
  turnsWithTarget = true;
  lag = lagSeconds;
  return *this;
}

void VirtualCamera::OnEnable() { TheEngine().Get<CameraDirector>().Add(*this); }

void VirtualCamera::OnDisable() { TheEngine().Get<CameraDirector>().Remove(*this); }

void VirtualCamera::Track(float seconds) {
  // An exponential share makes the lag independent of frame rate: after `lag` seconds about 63% of
  // the gap is closed. A very large `seconds` closes it all.
  const float share = lag > 0 ? 1 - std::exp(-seconds / lag) : 1;
  // Flattened, so that a target that tilts doesn't swing the offset up or down.
  const Quat heading = LookRotation(follow && turnsWithTarget ? follow->Forward() * Vec3(1, 0, 1) : kForward);
  Object& object = GetObject();
  if (follow) object.SetPosition(Lerp(object.Position(), follow->Position() + heading * followOffset, share));
  if (lookAt) {
    // Smooths the point looked at, apart from the position, so the view turns gently as well.
    aim_ = Lerp(aim_, lookAt->Position() + heading * lookOffset, share);
    object.LookAt(aim_);
  }
}

VirtualCamera& AddVirtualCamera(Object& parent, std::string name, Vec3 position, Vec3 target, float fieldOfView) {
  Object& object = parent.AddChild(std::move(name), position);
  object.SetLocalRotation(LookRotation(target - position));
  auto& camera = object.Add<VirtualCamera>();
  camera.fieldOfView = fieldOfView;
  return camera;
}

}  // namespace vow
