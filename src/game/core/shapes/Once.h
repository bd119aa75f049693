#pragma once

#include <utility>

namespace vow {

/// Something that takes effect once, whichever control delivers it: a verdict, an offer, a confirm button, a stage
/// starter. Keep one as a member:
///
///   Once answered;
///   void Accept() {
///     if (!answered.Take()) return;  // A second button, a swipe or a double tap does nothing.
///     ...
///   }
///
/// A new scene builds a new one; `Rearm` is for a level that asks the same question again.
class Once {
 public:
  /// True the first time only.
  [[nodiscard]] bool Take() { return !std::exchange(taken_, true); }
  bool Taken() const { return taken_; }
  void Rearm() { taken_ = false; }

 private:
  bool taken_ = false;
};

}  // namespace vow
