#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

class CoupleController;
class NotebookController;
class SignPart;

/// The hall of three couples. It moves the queue, the couple file and the cameras, and decides nothing itself: the
/// scene binds its buttons and signals to the marks and to the ways of sending a couple off.
class JudgementController : public Behaviour {
 public:
  static inline Ref<JudgementController> instance;

  std::vector<Ref<CoupleController>> couples;  ///< Three, in queue order. With none there is no queue.
  std::vector<Ref<Object>> couplesTransform;   ///< The judging spot, then the two waiting spots.
  Ref<Object> notebookPose1, notebookPose2;    ///< The couple file at rest, and raised.
  Ref<Object> startCam, gameCam, signCam;
  Ref<Object> menu;                         ///< Holds the button that is bound to StartGame.
  Ref<Object> JudgementUI, SuspectUI;       ///< Shown by the scene, hidden by the hall.
  Ref<Object> TrueFalseUI;                  ///< The tally.
  std::vector<Ref<Object>> trueFalsePoint;  ///< The right mark, then the wrong one.
  Ref<Object> minigameUI;
  bool extraWeddingEvent = false;           ///< Another component drives the day: the queue does not start.
  bool extraMinigameAfterNotebook = false;  ///< Each queue step opens `minigameUI` in place of the judgement.
  Ref<Object> paperPart;                    ///< The signing paper; unless linked, the object tagged "wb".

  Ref<vow::SignPart> SignPart;                      ///< Found at the start.
  Ref<vow::NotebookController> NotebookController;  ///< Likewise.
  int coupleNum = 0;                                ///< The couple being judged.
  int falseCount = 0;
  bool IsGameStart = false;

  void References();
  void StartGame();
  /// Moves the queue up, or ends the day.
  void MoveCouple();
  /// Lays out the paper and raises the couple file after `delay` seconds.
  void Judgement(float delay) { StartRoutine(RaiseNotebook(delay)); }
  void FirstTalkDone() { Judgement(0.5f); }

  // The desk's buttons.
  void Approve();
  void SignFinish();
  void Reject();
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
  void LowerNotebook();
  Routine Open();
  Routine OfferMinigame();
  Routine RaiseNotebook(float delay);
  Routine OpenSigning();
  Routine ShowMark(int index);
};

}  // namespace vow
