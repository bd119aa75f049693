/*
 * Once `start` is set, a short routine grants `control`, and from then on each update moves the
 * object toward its target.
 */
#include "game/runner/Runner_Follow.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace vow {

void Runner_Follow::OnUpdate() {
  // The running check keeps the half-second wait from being started again on every frame.
  if (start && !control && !controlTimer_.IsRunning()) controlTimer_ = StartRoutine(ControlTimer());
  if (!control) return;

  // Only a release whose press was counted slows it again.
  if (Pointer().held != hurrying_) {
    hurrying_ = !hurrying_;
    // A speed of 3 becomes 4 while held and returns to 3.
    duration += hurrying_ ? 1.f : -1.f;
  }
  Object& self = GetObject();
  self.SetPosition(MoveTowards(self.Position(), target->Position(), duration * Time().delta));
  if (!lookAt) tween::Face(self, lookAtTarget->Position(), 0.25f);
}

Routine Runner_Follow::ControlTimer() {
  co_await Seconds(0.5f);
  control = true;
}

void Runner_Follow::SetStartPose() {
  start = false;
  GetObject().PlaceAt(*WeddingPose);
}

}  // namespace vow
