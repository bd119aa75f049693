/*
 * Runs a hint from one optional countdown: a value means that a show is pending, and empty means
 * that none is.
 */
#include "game/core/shapes/ReturningHint.h"

#include "engine/input/Input.h"

namespace vow {

void ReturningHint::Start(Objects hints, float firstDelay, float returnDelay) {
  hints_ = std::move(hints);
  returnDelay_ = returnDelay;
  secondsLeft_ = firstDelay;
}

void ReturningHint::Update() {
  // Counting comes before the press, so a hint that falls due in the frame of a press is hidden
  // again at once.
  CountDown();
  if (Pointer().down) Pressed();
  if (Pointer().up) Released();
}

void ReturningHint::Stop() {
  Pressed();
  hints_.clear();
}

void ReturningHint::Pressed() {
  secondsLeft_.reset();
  HideAll(hints_);
}

void ReturningHint::CountDown() {
  if (!secondsLeft_ || (*secondsLeft_ -= Time().delta) > 0) return;
  secondsLeft_.reset();
  ShowAll(hints_);
}

}  // namespace vow
