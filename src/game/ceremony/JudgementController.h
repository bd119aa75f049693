#pragma once

#include "game/ceremony/CoupleQueue.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

/// The hall of three couples. It moves the queue, the couple file and the cameras, and decides nothing itself: the
/// scene binds its buttons and signals to the marks and to the ways of sending a couple off.
class JudgementController : public CoupleQueue {
 public:
  static inline Ref<JudgementController> instance;

  Objects couplesTransform;  ///< The judging spot, then the two waiting spots.
  Ref<Object> startCam, gameCam;
  Ref<Object> menu;         ///< Holds the button that is bound to StartGame.
  Ref<Object> SuspectUI;    ///< Like the verdict buttons, shown by the scene and hidden by the hall.
  Ref<Object> TrueFalseUI;  ///< The tally.
  Objects trueFalsePoint;   ///< The right mark, then the wrong one.
  Ref<Object> minigameUI;
  bool extraWeddingEvent = false;           ///< Another component drives the day: the queue does not start.
  bool extraMinigameAfterNotebook = false;  ///< Each queue step opens `minigameUI` in place of the judgement.
  Ref<Object> paperPart;                    ///< The signing paper; unless linked, the object tagged "wb".

  bool IsGameStart = false;

  void References();
  void StartGame();
  /// Moves the queue up, or ends the day.
  void MoveCouple();
  /// Lays out the paper and raises the couple file after `t` seconds.
  void Judgement(float t) override { StartRoutine(RaiseNotebook(t)); }
  void FirstTalkDone() { Judgement(0.5f); }

  // The desk's buttons.
  void Approve() override;
  void SignFinish() override;
  void Reject() override;
  void Suspicious();

  // The marks. Two wrong ones lose the day at the next queue step.
  void TruePoint() { StartRoutine(ShowMark(0)); }
  void FalsePoint();

  // Each sends the current couple off and makes the next one current, so bind just one of them for a couple.
  void ApproveAnyway();
  void RejectAnyway();
  void WalkCoupletogether();
  void WalkSeperate();
  void NarrativeDone() { WalkSeperate(); }
  /// Only this one also moves the queue up.
  void TimelineDone();

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  bool RunsQueue() const { return !couples.empty() && !extraWeddingEvent; }
  /// The current couple, which then no longer is.
  CoupleController& Dismiss();
  Routine Open();
  Routine OfferMinigame();
  Routine RaiseNotebook(float delay);
  Routine ShowMark(int index);
};

}  // namespace vow
