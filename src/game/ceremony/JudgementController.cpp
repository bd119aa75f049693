/*
 * Runs a hall of three couples. StartGame changes the camera and, where RunsQueue allows, lets
 * MoveCouple bring the line forward and offer the notebook or a minigame. The desk buttons only
 * move the desk; coupleNum advances through Dismiss, which each parting method calls before
 * sending the couple off. MoveCouple reads both counters, so they must be up to date before it is
 * called.
 */
#include "game/ceremony/JudgementController.h"

#include "engine/tween/Tween.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/NotebookController.h"
#include "game/ceremony/SignPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Names.h"
#include "game/core/shell/ShellSounds.h"

namespace vow {
namespace {

constexpr int kCoupleCount = 3;
constexpr int kMistakesThatLose = 2;

}  // namespace

void JudgementController::OnStart() {
  References();
  if (RunsQueue()) NotebookController->TextUpdate();
  const std::vector<Object*> boards = FindAllTagged(kBoardTag);
  // A wired paperPart is kept; otherwise the first tagged board is taken, if there is one.
  if (!paperPart && !boards.empty()) paperPart = boards.front();
  if (paperPart) paperPart->Hide();
}

void JudgementController::References() {
  NotebookController = Find<vow::NotebookController>();
  SignPart = Find<vow::SignPart>();
}

void JudgementController::StartGame() {
  SoundManager::instance->ButtonSound();
  menu->Hide();
  IsGameStart = true;
  StartRoutine(Open());
}

Routine JudgementController::Open() {
  gameCam->Show();
  startCam->Hide();
  co_await Seconds(1.75f);
  // A hall without a queue stops here, with only its camera changed.
  if (!RunsQueue()) co_return;
  if (!trueFalsePoint.empty()) TrueFalseUI->Show();
  MoveCouple();
}

void JudgementController::MoveCouple() {
  if (couples.empty()) return;
  // Mistakes are tested first, so a second one on the last couple loses though all three have been
  // judged.
  if (falseCount == kMistakesThatLose) return GameManager::instance->Fail(0);
  if (coupleNum >= kCoupleCount) return GameManager::instance->Win(0);

  SignPart->DeleteOld();
  NotebookController->TextUpdate();
  // The couples still waiting close up: with coupleNum 1, couples 1 and 2 go to places 0 and 1.
  for (int index = coupleNum; index < kCoupleCount; ++index) {
    CoupleController& couple = *At(couples, index);
    tween::Move(couple.GetObject(), At(couplesTransform, index - coupleNum)->Position(), 1);
    couple.WalkCouple(0.7f);
  }
  // The minigame takes the place of raising the notebook, which is not scheduled in that case.
  StartRoutine(extraMinigameAfterNotebook ? OfferMinigame() : RaiseNotebook(2));
  // Hidden until RaiseNotebook shows it again after its delay.
  if (paperPart) paperPart->Hide();
}

Routine JudgementController::OfferMinigame() {
  co_await Seconds(1.5f);
  minigameUI->Show();
}

Routine JudgementController::RaiseNotebook(float delay) {
  co_await Seconds(delay);
  paperPart->Show();
  tween::Move(NotebookController->GetObject(), notebookPose2->Position(), 1);
}

void JudgementController::Approve() {
  SoundManager::instance->ButtonSound();
  StartRoutine(SignPartOpen(2));
}

void JudgementController::SignFinish() {
  SoundManager::instance->ButtonSound();
  CloseSigning();
}

void JudgementController::Reject() {
  SoundManager::instance->ButtonSound();
  JudgementUI->Hide();
  // No verdict is counted here; the queue index stays until a parting method runs.
  LowerNotebook();
}

void JudgementController::Suspicious() {
  SoundManager::instance->ButtonSound();
  SuspectUI->Hide();
  LowerNotebook();
}

void JudgementController::FalsePoint() {
  ++falseCount;
  StartRoutine(ShowMark(1));
}

Routine JudgementController::ShowMark(int index) {
  // The routine holds its own Ref across the wait, so the mark it hides is the one it showed.
  const Ref<Object> mark = At(trueFalsePoint, index);
  mark->Show();
  co_await Seconds(2);
  mark->Hide();
}

CoupleController& JudgementController::Dismiss() {
  // Taken before the count moves, as CurrentCouple reads coupleNum. The caller thus gets the
  // couple just judged.
  CoupleController& couple = CurrentCouple();
  ++coupleNum;
  return couple;
}

void JudgementController::ApproveAnyway() { Dismiss().KissCouple(); }
void JudgementController::RejectAnyway() { Dismiss().CryCouple(); }
void JudgementController::WalkCoupletogether() { Dismiss().WalkTogether(); }
void JudgementController::WalkSeperate() { Dismiss().WalkSeperate(); }

void JudgementController::TimelineDone() {
  // No leave sequence plays here, so the couple is simply hidden and the queue is moved directly.
  Dismiss().GetObject().Hide();
  MoveCouple();
}

}  // namespace vow
