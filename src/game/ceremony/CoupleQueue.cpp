/*
 * Moves the desk between judging and signing: SignPartOpen swaps the buttons for the signing
 * camera and later enables drawing, and CloseSigning undoes the camera and drawing and lowers the
 * notebook, but leaves the buttons hidden.
 */
#include "game/ceremony/CoupleQueue.h"

#include "engine/tween/Tween.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/NotebookController.h"
#include "game/ceremony/SignPart.h"

namespace vow {

CoupleController& CoupleQueue::CurrentCouple() const { return *At(couples, coupleNum); }

Routine CoupleQueue::SignPartOpen(float delay) {
  JudgementUI->Hide();
  signCam->Show();
  co_await Seconds(delay);
  SignPart->isDrawing = true;
}

void CoupleQueue::CloseSigning() {
  SignPart->isDrawing = false;
  signCam->Hide();
  LowerNotebook();
}

void CoupleQueue::LowerNotebook() { tween::ToPose(NotebookController->GetObject(), *notebookPose1, 1); }

}  // namespace vow
