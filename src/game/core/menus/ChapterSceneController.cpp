/*
 * Fills an image, then pops up a button that opens the chapter panel and scrolls it into place.
 * While active it hides closeObjs at each update, and it shows them again when disabled.
 */
#include "game/core/menus/ChapterSceneController.h"

#include "engine/ui/UiTweens.h"
#include "game/core/menus/ChapterBarController.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

void ChapterSceneController::OnCreate() {
  if (chapter->WasShown()) GetObject().Hide();
  chapterPanel->Hide();
}

void ChapterSceneController::OnUpdate() { HideAll(closeObjs); }

void ChapterSceneController::OnDisable() { ShowAll(closeObjs); }

Routine ChapterSceneController::Announce() {
  Invoke(&ChapterSceneController::TutorialController, 7);
  tween::Fill(*fa, 1, 2).Ease(Ease::InBack);
  co_await Seconds(2.25f);
  promotedBTN->Show();
  tween::PunchScale(*promotedBTN, Vec3(0.1f), 0.5f, 10, 1).Ease(Ease::InBack);
}

void ChapterSceneController::PromotedBTN() {
  // The event system stays hidden while the panel scrolls; the tween's completion brings it back.
  eventSystem->Hide();
  chapterPanel->Show();
  tween::Scroll(*scrollRect, targetPos, 2).Ease(Ease::OutBack).OnComplete(*this, Showing(eventSystem));
  // Drops the call that Announce set for 7 seconds on; hiding the tutorial covers a press that
  // comes later.
  CancelInvoke(&ChapterSceneController::TutorialController);
  tutorial->Hide();
}

}  // namespace vow
