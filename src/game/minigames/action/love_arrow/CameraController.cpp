/*
 * Steps the aim's pitch and yaw from the stick once a frame and writes them back with no roll.
 * Both clamps start from the present local angle, read as 0 to 360, so each needs one range for
 * either side of zero.
 */
#include "game/minigames/action/love_arrow/CameraController.h"

#include "engine/scene/Wiring.h"
#include "engine/ui/Joystick.h"

namespace vow {
namespace {

/// The lower bound when below it, else the upper when above it.
float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }

/// The engine's reading of an angle, from 0 to 360.
float Reading(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }

}  // namespace

float CameraController::ClampVertical() const {
  const float x = Reading(GetObject().LocalEuler().x);
  const float p = x - _floatingJoystick->Vertical() * _inputData.treshold;
  const float v = _inputData.verticalClamp;
  const bool above = x > 180 && x <= 360;
  // With a clamp of 12, pitch 0 and Vertical() at 1, p is -1.2, within -12 to 12; the next frame
  // reads that as 358.8 and clamps it to 348 to 372. However wide the clamp, 271 and 89 stop the
  // aim a degree short of vertical.
  if (_inputData.isVerticalClamp) {
    return above ? Clamp(p, std::max(360 - v, 271.f), 360 + v) : Clamp(p, -v, std::min(v, 89.f));
  }
  return above ? Clamp(p, 271, 360 + v) : Clamp(p, -v, 89);
}

float CameraController::ClampHorizontal() const {
  const float y = Reading(GetObject().LocalEuler().y);
  const float q = y + _floatingJoystick->Horizontal() * _inputData.treshold;
  if (!_inputData.isHorizontalClamp) return q;
  const float h = _inputData.horizontalClamp;
  return y > 180 && y <= 360 ? Clamp(q, 360 - h, 360 + h) : Clamp(q, -h, h);
}

void CameraController::OnUpdate() { GetObject().SetLocalEuler({ClampVertical(), ClampHorizontal(), 0}); }

void CameraController::CheckWiring(Wiring& wiring) const { wiring.Need(_floatingJoystick, "_floatingJoystick"); }

}  // namespace vow
