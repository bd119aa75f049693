#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

class CoupleController;
class CoupleQueue;
class Image;
struct Day;

/// A dot for each couple, under the day banner: gold once they have come up, and then a tick or a cross.
class ProgressDots : public Behaviour {
 public:
  Ref<CoupleQueue> queue;

  void AddDot();
  /// Marks the couple that was judged last.
  void Mark(bool right);
  /// For a couple whose own script counts its verdict: their dot shows whether it went against the day.
  void MarkWithoutStamp(CoupleController& couple);

 private:
  void OnUpdate() override;

  std::vector<Ref<Image>> dots_;
  int lit_ = 0;
  Ref<CoupleController> unstamped_;
  int wrongBefore_ = 0;  ///< Wrong verdicts when the last dot was lit.
};

/// Shown with the queue, and marked by the day's verdict stamps.
ProgressDots& AddProgressDots(const Day& day, CoupleQueue& queue);

}  // namespace vow
