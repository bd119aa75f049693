#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/DragScrub.h"
#include "game/core/shapes/EntranceEffect.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/PremiumPicker.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;
class AudioSource;
class Collider;
class MeshRenderer;

/// How the invitation's props come on stage: SlideUp for the rolls, UiEffect for screen elements.
using Invitation_ObjectEffect = EntranceEffect;

/// The invitation day: pick a paper, cut it, pick a flower, fold the card. Each stage starts the next.
class Invitation_GameFlow : public Behaviour {
 public:
  static constexpr float kFoldHintDelay = 1;  ///< After the fold stage opens.

  Ref<Object> scissors;        ///< Has a disabled Invitation_CutTheRoll and an entrance effect.
  Ref<Object> roll;            ///< The roll that is cut. Its animator has the trigger "Cut".
  Ref<Object> rollCutedPiece;  ///< The strip that the cut takes off.
  Ref<Object> roll2;           ///< The card, hidden until the cut ends. Has a disabled Inivation_FoldThePaper.
  Ref<Object> flowerTab;       ///< The flower picker's tray.
  Ref<Object> scissorsCutTarget;
  Ref<Object> paperFoldTarget;  ///< The card's turn while a flower is chosen.
  Ref<Object> startCam, cuttingCam, selectFlowerCam, foldCam;

  // Each runs once, however often it is asked for.
  void StartCuttingStage();
  void StartChoosingFlowers();
  void StartFoldThePaper();

  void CheckWiring(Wiring& wiring) const override;

 private:
  Routine CuttingStage();
  Routine ChoosingFlowers();
  Routine FoldThePaper();

  Once cutting_, flowers_, folding_;
};

/// On the parent of the rolls.
class Invitation_SelectARollManager : public Behaviour {
 public:
  Objects allRolls;
  Ref<Invitation_GameFlow> gameFlow;

  /// For the confirm button, which hides itself. Throws the rolls off and opens the cut, once.
  void ConfirmBTN();
  bool IsConfirmed() const { return confirmed_.Taken(); }

 private:
  void OnStart() override;

  Once confirmed_;
};

/// A roll of paper on the table, to be tapped.
class Invitation_SelectARoll : public Behaviour {
 public:
  static constexpr float kHintDelay = 6;
  static constexpr float kChosenHeight = -0.55f;  ///< Local, of the tapped roll.

  std::vector<Ref<Collider>> colls;  ///< Enabled with the hint.
  Ref<Object> theRoll;               ///< The big roll that shows the paper. Its animator has the trigger "Open".
  std::vector<Ref<MeshRenderer>> theRollPieces;  ///< What takes the paper's colour.
  Color rollColor;
  Ref<Object> confirmBTN;
  Ref<Object> tut, info;  ///< Optional.
  Ref<Invitation_SelectARollManager> selectARollManager;

  void OpenTut();

 private:
  void OnStart() override;
  void OnPress() override;
};

/// Cuts while the finger moves up.
class Invitation_CutTheRoll : public Behaviour {
 public:
  static constexpr float kAnimSpeed = 2;

  Ref<Animator> scissorsAnim, rollAnim;
  float moveSpeed = 0.1f;  ///< World units a second along z.
  Ref<Object> tut, info;
  Ref<AudioSource> source;  ///< Its own object's: the cutting loop.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  DragScrub scrub_;
};

/// On the object whose cut ends with the event "CutEnd".
class Invitation_CutEndCheck : public Behaviour {
 public:
  Ref<Invitation_GameFlow> gameFlow;

  void CutEnd();

 private:
  void OnStart() override;
};

/// Folds the card while the finger moves sideways: leftward first while `closeRight`, then rightward.
class Inivation_FoldThePaper : public Behaviour {
 public:
  static constexpr float kAnimSpeed = 2;
  static constexpr float kHintReturn = 2;
  static constexpr float kPraiseSeconds = 1.5f;
  static constexpr float kRibbonDrop = 10;  ///< Local units above its place.

  Ref<Animator> rollAnim;  ///< Its own object's, with the events "CloseLeft" and "OpenFlowerStage".
  bool closeRight = true;
  Ref<Object> ribbon, perfectTXT, tut, info, vfx;
  Ref<AudioSource> source;  ///< Its own object's: the folding loop. Its object also has a HapticSource.

  void Tutorial();
  // For the clips' events; each runs once.
  void CloseLeft();
  void OpenFlowerStage();
  bool IsFolded() const { return folded_.Taken(); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine HidePraise();
  Routine Finish();

  DragScrub scrub_;
  Once closedLeft_, folded_;
};

/// The flower on the card. The third is unlocked by a ticket or a video.
class Invitation_ChooseFlower : public PremiumPicker {
 public:
  Ref<Object> flower1, flower2, flower3;

  Invitation_ChooseFlower();

  void Flower1() { Pick(0); }
  void Flower2() { Pick(1); }
  void Flower3() { Pick(kPremium); }
  void ConfirmFlower() { Confirm(); }

 private:
  void Apply(int option) override;
  void Confirmed() override;
};

}  // namespace vow
