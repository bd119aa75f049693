/*
 * Runs one pose scene from the example photo to the taken picture. ShowSuggested brings the
 * example in and then sets canMoveIk. Each placing lowers index through PointController; at zero
 * OnUpdate opens the photo camera and button, TakePhotoBTN flies the picture to its place, and
 * PhotoLanded either wins or leads on to the second scene. Both the panel and the button wait for
 * index to reach zero, and each acts a single time.
 */
#include "game/minigames/craft/photo/Photo_SceneController.h"

#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/core/flow/DirectPlay.h"

namespace vow {
namespace {

// The flash, in seconds.
constexpr float kFlashUp = 0.15f, kFlashDown = 0.5f;
constexpr float kPhotoFlight = 2, kSlideOut = 3;

}  // namespace

void Photo_SceneController::OnStart() {
  if (SecondScene) {
    canMoveIk = true;
  } else {
    StartRoutine(ShowSuggested(suggestedPhoto, 3.5f));
  }
}

/// The example photo grows in the middle, waits, and settles in its corner. The handles may move from then on.
Routine Photo_SceneController::ShowSuggested(Ref<Object> example, float wait) {
  example->SetLocalScale(0);
  example->Show();
  tween::Scale(*example, kSuggestedScale, 1);
  co_await Seconds(wait);  // From the start of the growing.
  tween::Move(*example, suggestedPhotoPlace->Position(), 1);
  // With a wait of 3.5 the example is full size after 1 s, leaves the middle at 3.5 s and frees
  // the handles at 4.5 s.
  tween::Scale(*example, suggestedPhotoPlace->LocalScale(), 1).OnComplete([this] { canMoveIk = true; });
}

void Photo_SceneController::OnUpdate() {
  // Take stands last, so the single opening is not used up while handles remain.
  if (isPhotoTaken || index != 0 || !panel_.Take()) return;
  photoTakeCam->Show();
  photoUi->Show();
  HideAll({suggestedPhoto, suggestedPhoto2});
  HideAll(placements);
}

void Photo_SceneController::PointController() {
  if (index <= 0) return;
  --index;
  // The count is lowered first and then serves as the entry: an index of 3 shows entries 2, 1 and
  // 0 in turn.
  At(pointControllers, index)->Show();
  At(placements, index)->Show();
}

void Photo_SceneController::TakePhotoBTN() {
  if (index != 0 || !taken_.Take()) return;
  isPhotoTaken = true;
  tween::Fade(*photoTakeFX, 1, kFlashUp).OnComplete([fx = photoTakeFX] {
    if (fx) tween::Fade(*fx, 0, kFlashDown);
  });
  photoUi->Hide();
  photo->Show();
  tween::Move(*photo, photoPlace->Position(), kPhotoFlight)
      .OnComplete(Call(*this, &Photo_SceneController::PhotoLanded));
}

void Photo_SceneController::PhotoLanded() {
  tween::MoveX(*photo, kSlideOutX, kSlideOut);
  if (SecondScene) return FinishMinigame(*this, true, 2);
  StartRoutine(ShowSuggested(suggestedPhoto2, 2));
  StartRoutine(SwapScenes());
}

Routine Photo_SceneController::SwapScenes() {
  co_await NextFrame();
  // With no second scene linked, the first one stays up.
  if (!secondPoseScene) co_return;
  firstPoseScene->Hide();
  secondPoseScene->Show();
}

void Photo_SceneController::CheckWiring(Wiring& wiring) const {
  wiring.Holds(index > 0, "a handle to place");
  wiring.Holds(int(pointControllers.size()) >= index && int(placements.size()) >= index,
               "a handle and a spot for each value of index");
  wiring.Need(SecondScene ? suggestedPhoto2 : suggestedPhoto, "the example photo");
  wiring.Need(suggestedPhotoPlace, "suggestedPhotoPlace");
  wiring.Need(photoUi, "photoUi");
  wiring.Need(photoTakeCam, "photoTakeCam");
  wiring.Need(photoTakeFX, "photoTakeFX");
  wiring.Need(photo, "photo");
  wiring.Need(photoPlace, "photoPlace");
  if (!SecondScene) wiring.Need(suggestedPhoto2, "suggestedPhoto2");
}

}  // namespace vow
