#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Graphic;

/// One pose scene of the photo day: an example photo settles in a corner, the handles are placed one after another,
/// and the photo button takes the picture. The first scene's photo leads to the second scene, whose photo wins.
///
/// Keep it outside both scenes' roots: the first scene is hidden while its controller still brings in the second
/// example photo.
class Photo_SceneController : public Behaviour {
 public:
  /// How big an example photo grows before it settles in its corner.
  static constexpr float kSuggestedScale = 3;
  /// Where a taken photo slides out to, in x: off the photo camera's view.
  static constexpr float kSlideOutX = 5;

  /// The handles and their spots, each entry for one value of `index` after a placing; entry 0 is shown at the start.
  Objects pointControllers, placements;
  Ref<Object> suggestedPhoto, suggestedPhoto2;
  Ref<Object> suggestedPhotoPlace;  ///< Its position and local scale are where an example photo settles.
  Ref<Object> photoUi;              ///< Holds the photo button.
  Ref<Object> photoTakeCam;
  Ref<Graphic> photoTakeFX;  ///< A white flash over the screen.
  Ref<Object> photo, photoPlace;
  Ref<Object> firstPoseScene, secondPoseScene;

  int index = 0;  ///< Handles still to place.
  bool isPhotoTaken = false;
  bool canMoveIk = false;
  bool SecondScene = false;

  void TakePhotoBTN();
  /// A handle was placed: the next handle and spot appear. A placing with none left to place is ignored.
  void PointController();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine ShowSuggested(Ref<Object> example, float wait);
  Routine SwapScenes();
  void PhotoLanded();

  Once panel_;  ///< The photo panel opens once, when the last handle is placed.
  Once taken_;
};

}  // namespace vow
