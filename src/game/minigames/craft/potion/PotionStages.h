#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/LocalPose.h"
#include "game/core/shapes/Once.h"

namespace vow {

class AudioSource;
class HapticSource;
class Image;
class Magic_Painter;
class Magic_TutorialController;

/// A potion on the shelf. The first press on any potion picks it, and that pick alone decides the ending; the picked
/// one is tipped over the cauldron and pours while held, until its ingredient is in.
class Magic_PotionMovementController : public Behaviour {
 public:
  static constexpr float kToPourSeconds = 1, kTiltSeconds = 0.25f, kFirstDropSeconds = 0.3f;

  bool correctPotion = false;                        ///< Breaks the spell.
  Ref<Magic_TutorialController> tutorialController;  ///< Found as it starts.
  Ref<Object> pouringSpawnTarget;                    ///< The spout.
  bool canMove = false;                              ///< At its pour pose.
  bool isTransformReseted = false;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPress() override;
  void OnRelease() override;
  void PouringAction();
  void ResetTransforms();

  LocalPose shelf_;
  DragGrip grip_;
  bool held_ = false;
  bool isSelectTutDone_ = false, isPourTutDone_ = false;
  float untilDrop_ = 0;
};

/// A spoon that jumps into the cauldron and stirs while a press anywhere is held. The first spoon's brew hands over
/// to the crushing, the second's to the ending.
class Magic_SpoonMovement : public Behaviour {
 public:
  static constexpr float kJumpSeconds = 1, kReturnSeconds = 1, kRiseSeconds = 2, kBringSeconds = 1;
  static constexpr float kFadeAfter = 2, kSwapAfter = 0.5f;

  Ref<Magic_Painter> painter;
  Ref<Magic_TutorialController> tutorialController;  ///< Found as it starts.
  Ref<AudioSource> source;                           ///< The stirring loop.
  Ref<HapticSource> hapticSource;
  Ref<Object> waweMakerObj;  ///< Ripples on the water, while the spoon is in it.
  bool canMove = false;
  bool isMoving = false;  ///< Stirring, for the cauldron to read.
  bool openBowl = false;  ///< On the first spoon.
  Ref<Object> manTransformationScene, miniGame, canvasss;
  bool isDone = false;

  /// Into the cauldron.
  void GetActionPosition();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void HandOver();
  Routine CloseThis();
  Routine RaiseThePotion();

  LocalPose rest_;
  DragGrip grip_;
  Once handedOver_;
};

/// The pestle: held, it drags over the skulls in the bowl, and each skull it hits is crushed once. When none is left
/// the bowl tips them into the cauldron, and the second spoon comes in.
class Magic_PestleMovement : public Behaviour {
 public:
  static constexpr float kIntoPoseSeconds = 1, kTipSeconds = 2, kLeaveSeconds = 5;
  static constexpr float kLeaveX = -3, kBowlLeaveX = -5;  ///< In the world, off the side of the table.

  Ref<Magic_TutorialController> tutorialController;  ///< Found as it starts.
  Ref<AudioSource> source;                           ///< The grinding loop.
  std::vector<AudioClip> boneCrushSFXS;
  Ref<Image> fa;  ///< The crushing bar; its parent is the frame.
  Ref<HapticSource> hapticSource;
  bool canMove = false;
  bool isSkullsChecked = false;
  bool isDone = false;
  float faValue = 0;  ///< Skulls hit.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  Routine BowlTargetPos();
  Routine DestroyBowl();

  DragGrip grip_;
  bool isTutPlayed_ = false;
  bool posing_ = false;
  std::vector<Ref<Object>> allSkulls_;
  std::size_t skullCount_ = 1;  ///< In the bowl at the start, which a full bar stands for.
};

}  // namespace vow
