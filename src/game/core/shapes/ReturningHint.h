#pragma once

#include <optional>

#include "game/core/shapes/Visibility.h"

namespace vow {

/// A hint that goes at a press and comes back some time after the release. A component keeps one as a member, and
/// calls Start once and Update every frame. The waits are in game time: the hint waits while a panel stops time.
class ReturningHint {
 public:
  /// Shows the hints after `firstDelay` seconds, and again `returnDelay` seconds after each release.
  void Start(Objects hints, float firstDelay, float returnDelay = 2);
  /// Follows the pointer, and counts the wait down.
  void Update();
  /// Hides the hints until the next Start.
  void Stop();

  // The pieces of Update, for a component that decides for itself which presses count.
  void Pressed();
  void Released() { secondsLeft_ = returnDelay_; }
  /// For a hint that stays once shown: a press only puts off a show still to come.
  void Postpone() { secondsLeft_.reset(); }
  void CountDown();

 private:
  Objects hints_;
  float returnDelay_ = 0;
  std::optional<float> secondsLeft_;
};

}  // namespace vow
