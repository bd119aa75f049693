#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"

namespace vow {

Vec2 Joystick::Tilt() const {
  if (!IsPressed() || !IsUsable() || Time().frozen || Time().scale <= 0 || radius <= 0) return Vec2(0);
  const Vec2 tilt = (Pointer().position - origin_) / radius;
  const float length = glm::length(tilt);
  return length > 1 ? tilt / length : tilt;
}

void Joystick::Pressed(Vec2 point) { origin_ = point; }

void Joystick::ShowArt() {
  const bool held = IsPressed() && IsUsable();
  if (base) {
    base->SetActive(held);
    if (held) base->SetPosition(Vec3(origin_, base->Position().z));
  }
  // At the tilt that is read, so that a stick that does nothing while time stands still shows it.
  if (knob && held) knob->SetPosition(Vec3(origin_ + radius * Tilt(), knob->Position().z));
}

}  // namespace vow
