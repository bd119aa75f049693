/*
 * Turns the pointer's drag into an angle and sets the object on a circle round the target, looking
 * in. OnUpdate places it even without a drag, so it follows a target that moves.
 */
#include "engine/camera/OrbitCamera.h"

#include "engine/input/Input.h"
#include "engine/scene/Wiring.h"

namespace vow {

void OrbitCamera::CheckWiring(Wiring& wiring) const { wiring.Need(target, "target"); }

void OrbitCamera::OnUpdate() {
  const PointerState& pointer = Pointer();
  const float seconds = Time().delta;
  // The test of `seconds` stops a drag in paused time from turning the camera when there is no
  // speed limit.
  if (pointer.held && !pointer.down && !pointer.claimed && seconds > 0) {
    float turn = pointer.delta.x * degreesPerUnit;
    // At 240 degrees a second, a frame of 1/60 second may turn it by 4.
    if (maxSpeed > 0) turn = std::clamp(turn, -maxSpeed * seconds, maxSpeed * seconds);
    angle = std::fmod(angle + turn, 360.f);
  }
  Place();
}

void OrbitCamera::Place() {
  if (!target) return;
  const Vec3 centre = target->Position();
  // With `angle` 0 the offset is (0, height, -distance); with 90 it is (-distance, height, 0).
  const Vec3 offset = FromEuler({0, angle, 0}) * Vec3(0, height, -distance);
  Object& object = GetObject();
  object.SetPosition(centre + offset);
  object.LookAt(centre + aim);
}

OrbitCamera& AddOrbitCamera(Object& parent, std::string name, Object& target, float distance, float height,
                            float fieldOfView) {
  VirtualCamera& camera = AddVirtualCamera(parent, std::move(name), {}, kForward, fieldOfView);
  auto& orbit = camera.GetObject().Add<OrbitCamera>();
  orbit.target = target;
  orbit.distance = distance;
  orbit.height = height;
  // Placed now, so that it stands right before its first update.
  orbit.Place();
  return orbit;
}

}  // namespace vow
