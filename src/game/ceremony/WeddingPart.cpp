/*
 * Runs the day as a loop around `coupleNum`, the index of the couple at the desk. MoveCouple
 * brings that couple in and leads, directly or through the couple's event, to Judgement, which
 * raises the notebook and shows the buttons. A verdict is judged, and then the index moves on.
 * MoveCouple must be called again after that, and ends the day once the index reaches
 * `coupleCount`.
 */
#include "game/ceremony/WeddingPart.h"

#include "engine/tween/Tween.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/CoupleEvent.h"
#include "game/ceremony/NotebookController.h"
#include "game/ceremony/SignPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"

namespace vow {
namespace {

constexpr float kWalkInSeconds = 1.5f;

void Walk(CoupleController& couple, const Object& to, float strideSeconds) {
  tween::Move(couple.GetObject(), to.Position(), kWalkInSeconds);
  couple.WalkCouple(strideSeconds);
}

}  // namespace

void WeddingPart::OnCreate() {
  instance = this;
  // Must come before SetCouples, which places nobody while the count is 0.
  coupleCount = int(couples.size());
  SetCouples();
  NotebookController->TextUpdate();
}

void WeddingPart::SetCouples() {
  if (coupleCount > 0) couples[0]->GetObject().PlaceAt(*coupleStartPose);
  if (coupleCount > 1) couples[1]->GetObject().PlaceAt(*couple2Pose);
}

void WeddingPart::MoveCouple() {
  if (coupleNum >= coupleCount) return EndDay();
  SignPart->DeleteOld();
  NotebookController->TextUpdate();
  WalkIn();

  CoupleEvent& event = *CurrentCouple().coupleEvent;
  if (event.haveFirstTalk || event.haveEventTalk) {
    // A couple with a talk gets no Judgement from here; its event has to hand back.
    event.FirstTalk(1.75f);
  } else {
    // The notebook starts to rise as the walk ends, at 1.5 seconds, and the buttons follow a
    // second later, at 2.5.
    Judgement(kWalkInSeconds);
  }
}

void WeddingPart::WalkIn() {
  if (coupleNum < 2) Walk(CurrentCouple(), *coupleFinishPose, kWalkInSeconds);
  // While the first couple goes to the desk, the second moves up to the spot it left.
  if (coupleNum == 0 && coupleCount > 1) Walk(*couples[1], *coupleStartPose, 1);
}

void WeddingPart::EndDay() const {
  // A level without UI moves on whatever the number of wrong verdicts.
  if (LevelManager::instance->noUI) {
    LevelManager::instance->NextLevel();
  } else if (falseCount > 1) {
    GameManager::instance->Fail(1);
  } else {
    GameManager::instance->Win(1);
  }
}

Routine WeddingPart::JudgementPart(float t) {
  co_await Seconds(t);
  tween::ToPose(NotebookController->GetObject(), *notebookPose2, 1);
  co_await Seconds(1);
  JudgementUI->Show();
}

void WeddingPart::SignFinish() {
  CloseSigning();
  CurrentCouple().coupleEvent->ApproveEvent();
  // Judge reads the current couple, so it has to run before the index moves on.
  Judge(true);
  ++coupleNum;
}

Routine WeddingPart::RejectStep() {
  JudgementUI->Hide();
  LowerNotebook();
  co_await Seconds(0.75f);
  CoupleEvent& event = *CurrentCouple().coupleEvent;
  event.RejectEvent();
  // A couple with a reject narrative is not judged here, but the index still moves on.
  if (!event.haveRejectNarrative) Judge(false);
  ++coupleNum;
}

void WeddingPart::Judge(bool approved) {
  // Approving a couple whose `Approve` is false is wrong, and so is rejecting one whose `Approve`
  // is true.
  if (approved == CurrentCouple().coupleEvent->Approve) {
    GameManager::instance->TrueDecisionEffect();
  } else {
    FalseCount();
  }
}

void WeddingPart::FalseCount() {
  if (CurrentCouple().coupleEvent->selfDecision) return;
  ++falseCount;
  GameManager::instance->FalseDecisionEffect();
}

}  // namespace vow
