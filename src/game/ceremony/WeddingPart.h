#pragma once

#include "game/ceremony/CoupleQueue.h"

namespace vow {

/// The standard hall: a day of one or two couples, which two wrong verdicts lose. It begins a second after its object
/// is first shown. A special couple either hands back with Judgement, or raises `coupleNum` and calls MoveCouple.
class WeddingPart : public CoupleQueue {
 public:
  static inline Ref<WeddingPart> instance;

  Ref<Object> coupleStartPose;   ///< Where the next couple waits.
  Ref<Object> coupleFinishPose;  ///< In front of the desk.
  Ref<Object> couple2Pose;       ///< Where the second couple waits before the day begins.

  int coupleCount = 0;

  /// Brings in the next couple, or ends the day.
  void MoveCouple();
  void Judgement(float t) override { StartRoutine(JudgementPart(t)); }
  Routine JudgementPart(float t);
  void Approve() override { StartRoutine(SignPartOpen(0.8f)); }
  void Reject() override { StartRoutine(RejectStep()); }
  void SignFinish() override;
  /// Counts and stamps a wrong verdict, unless the current couple decides for itself.
  void FalseCount();

 private:
  void OnCreate() override;
  void OnStart() override { Invoke(&WeddingPart::MoveCouple, 1); }
  void SetCouples();
  void WalkIn();
  void EndDay() const;
  Routine RejectStep();
  void Judge(bool approved);
};

}  // namespace vow
