/*
 * Shows and hides signing hints by watching SignPart's isDrawing flag each frame, beside timed
 * routines and button calls. Both tutorials end by disabling themselves, which stops their
 * updates.
 */
#include "game/ceremony/HallTutorials.h"

#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "game/ceremony/JudgementController.h"
#include "game/ceremony/SignPart.h"
#include "game/ceremony/WhiteBoard.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

void TutorialLevel_TutController::OnStart() {
  signPart = Find<SignPart>();
  StartRoutine(ApproveHint());
}

void TutorialLevel_TutController::OnUpdate() {
  if (!signPart->isDrawing) return;
  // The finish button needs a press held for 2 s: lifting earlier cancels the pending call below,
  // and the next press starts a new count.
  if (Pointer().down) Invoke(&TutorialLevel_TutController::OpenSignFinishUi, 2);
  if (Pointer().up) {
    StartRoutine(FinishHint());
    CancelInvoke();
  }
}

Routine TutorialLevel_TutController::ApproveHint() {
  co_await Seconds(8);
  // The parent is shown once and stays, so that later hints under it can appear.
  ShowAll({infoParent, approveInfo});
  co_await Seconds(AproveInfoTime);
  HideAll({approveInfo, aproveFinger});
}

Routine TutorialLevel_TutController::SignHint() {
  co_await Seconds(1);
  approveInfo->Hide();
  signInfo->Show();
  co_await Seconds(SignInfoTime);
  signInfo->Hide();
}

Routine TutorialLevel_TutController::FinishHint() {
  signInfo->Hide();
  ShowAll({acceptSignFinger, acceptSignInfo});
  co_await Seconds(FinishSignInfoTime);
  acceptSignInfo->Hide();
}

void TutorialLevel_TutController::CloseAfterSign() {
  HideAll({signInfo, acceptSignFinger, signFinishUi});
  CancelInvoke();
  SetEnabled(false);
}

void WeddingTutorial::OnUpdate() {
  const JudgementController& hall = *JudgementController::instance;
  // `control` keeps the hint from being scheduled again on every frame after the game starts.
  if (hall.IsGameStart && !control) {
    Invoke(&WeddingTutorial::FirstCouple, 2.5f);
    control = true;
  }
  if (hall.SignPart->isDrawing) {
    // Drawing means the approval was given, so refusing is allowed again for later couples.
    rejectButton->interactable = true;
    handTutorial->Hide();
    SetEnabled(false);
    // Still runs in this last update, since SetEnabled does not leave the method.
    hall.SignPart->_whiteBoardMarker->GetObject().Show();
  }
}

void WeddingTutorial::FirstCouple() {
  rejectButton->interactable = false;
  handTutorial->Show();
}

}  // namespace vow
