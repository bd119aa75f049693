#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/PremiumPicker.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;
class AudioSource;
class HapticSource;
class MeshRenderer;
class CYM_ChooseClothe;
class CYM_SaveCharacter;
class CYM_TutorialController;

/// The scientist's welcome: three lines, a walk off, and then the head stage.
class CreateYourManController : public Behaviour {
 public:
  static constexpr float kLine1Seconds = 5, kLine2Seconds = 4.5f, kLine3Seconds = 5;
  static constexpr float kWalkSeconds = 5;  ///< To his way out, which is out of shot.

  Ref<Object> TavroTrasnform, TavroWalkTransform;
  Ref<Animator> tavroAnim;
  Ref<Object> UI1, UI2, UI3;
  Ref<Object> startCam, tavroCam, gameCam;
  Ref<AudioSource> tavroSource;
  AudioClip clip1, clip2, clip3;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(Intro()); }
  Routine Intro();
};

/// The three stages of making the man, each opened by the confirm of the one before, and his wave at the end.
class CYM_GameFlow : public Behaviour {
 public:
  static constexpr float kRackDelay = 2;       ///< From a stage's camera cut until its rack rises.
  static constexpr float kSyringeAsideX = -3;  ///< In the world, where the syringe waits between injections.
  static constexpr float kWaveDelay = 2;       ///< From the wave camera until he waves.
  static constexpr float kWinDelay = 1;

  Ref<CYM_ChooseClothe> chooseClothe;
  Ref<CYM_SaveCharacter> saveCharacter;  ///< Saves him during the wave.
  Ref<CYM_TutorialController> tutorial;
  Objects heads, bodies, eyes;  ///< One of each shown.
  Ref<Object> headPotions, bodyPotions, syringe;
  Ref<Object> player;
  Ref<Animator> playerAnim;  ///< The man's, whichever build is shown.
  Ref<Object> confirmHeadBTN, confirmBodyBTN, outfitPanel;
  Ref<Object> headEnjectTarget, bodyEnjectTarget;
  Ref<Object> headCam, bodyCam, outfitCam, handWaveCam;
  float headTimer = 1, bodyTimer = 1, outfitTimer = 1;  ///< Seconds before each stage's camera cut.

  // Each stage runs once, however often it is asked for.
  void StartHeadEdit();
  void StartBodyEdit();
  void StartChooseClothes();
  void HandWave();

  // For the confirm buttons, each of which hides itself.
  void ConfirmHead();
  void ConfirmBody();
  void ConfirmOutfit();

  /// What an injection changes: the camera of the stage is the stage.
  bool EditsHead() const { return headCam->IsShown(); }
  bool EditsBody() const { return bodyCam->IsShown(); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  Routine HeadEdit();
  Routine BodyEdit();
  Routine ChooseClothes();
  Routine Wave();

  Once head_, body_, clothes_, wave_;
};

/// A rack of potions, each for a head or a body. A tap on one draws it into the syringe and takes it to the man.
class CYM_PotionsController : public Behaviour {
 public:
  static constexpr float kFlySeconds = 1, kPullSeconds = 2;

  Ref<CYM_GameFlow> gameflow;
  Objects potions;
  Ref<Object> selectedPotion;  ///< Empty when none is being injected.
  Ref<AudioSource> injectPullSFX;
  bool isPlayingAction = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Inject();
};

/// One potion on a rack, under the rack's object.
class CYM_ThePotion : public Behaviour {
 public:
  static constexpr float kBob = 0.1f, kBobSeconds = 0.5f, kBobHold = 2.2f;

  Vec3 startPos{0};
  Ref<CYM_PotionsController> potionController;
  Ref<CYM_TutorialController> tutorialController;
  Ref<Object> syringeTarget;  ///< Where the syringe draws from it.
  Ref<Object> bodyPart;       ///< The head or body that it gives.
  Ref<Object> eye;            ///< For a head: the eyes that go with it, if any.
  Color potionColor;
  bool canSelect = true;
  bool clicked = false;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPress() override;
  void Settle();
};

/// The syringe: it pushes while a finger is held, and the push's end changes the man.
class CYM_SyringeController : public Behaviour {
 public:
  static constexpr float kPushMotion = 0.5f;   ///< The plunger's speed while held.
  static constexpr float kChangeDelay = 0.5f;  ///< From the man's start until the part changes.
  static constexpr float kAsideSeconds = 1;

  Ref<CYM_GameFlow> gameflow;
  Ref<CYM_TutorialController> tutorialController;
  Ref<Animator> anim;         ///< With the triggers "Pull" and "Push", and the float "Motion".
  Ref<AudioSource> source;    ///< The push.
  Ref<HapticSource> haptics;  ///< Buzzes while the plunger goes down.
  Ref<MeshRenderer> liquid;   ///< Takes the potion's colour.
  bool canPush = false;
  bool headChange = false, bodyChange = false;

  /// The push clip's event, at the end of the plunger's travel.
  void ChangeBodyPart();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Release();
  Routine Change(bool head);
};

/// The hints of a first visit: which potion to tap, and to hold for the push.
class CYM_TutorialController : public Behaviour {
 public:
  static constexpr float kPickDelay = 2, kSecondPickDelay = 7, kHoldDelay = 4.5f;

  Ref<Object> selectPotTut, selectPotTut2, holdForEnjectTut;
  bool isTutPlaying = false;
  std::vector<Ref<CYM_ThePotion>> firstPotions, secondPotions;  ///< Made tappable by the hints.

  void SelectPotTut() { StartRoutine(PickHint(selectPotTut, firstPotions, kPickDelay)); }
  void SelectPotTut2() { StartRoutine(PickHint(selectPotTut2, secondPotions, kSecondPickDelay)); }
  void HoldForEnjectTut();
  /// Once the push is done.
  void HideHoldHint();

 private:
  Routine PickHint(Ref<Object> hint, std::vector<Ref<CYM_ThePotion>> potions, float delay);
  Routine HoldHint();
};

/// While the stout build is shown, the syringe aims at his own injection point. His clips are those of his build.
class CYM_AnimationOverrideAndSyringePosSpecial : public Behaviour {
 public:
  Ref<Object> fatBody;
  Ref<Object> syringeFatBodyPos;
  Ref<Object> syringeDefBodyPos;  ///< Taken from the flow at the start.
  Ref<CYM_GameFlow> gameflow;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// The outfit: dirty, gold or normal, for the build and head that are shown. Gold is for a video, which unlocks it for
/// the level, or a ticket, which pays for one fitting.
class CYM_ChooseClothe : public PremiumPicker {
 public:
  enum Kind { kDirty, kGold, kNormal };
  static constexpr std::array<const char*, 3> kKindNames{"Dirty", "Gold", "Normal"};

  /// One build, or one head, with what it wears in each outfit.
  struct Type {
    std::string name;  ///< For the log.
    Ref<Object> body, face;
    std::array<Objects, 3> clothes;  ///< By Kind.
    Objects hairs;                   ///< By Kind.
  };

  std::vector<Type> types;
  Objects allClothes;

  CYM_ChooseClothe();

  // For the outfit buttons.
  void FirstClothe() { Pick(0); }
  void SecondClothe() { Pick(kPremium); }
  void ThirdClothe() { Pick(1); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void Apply(int option) override;
  void Confirmed() override;
};

/// The made man's parts as the save holds them: "Object" and the index, 1 when shown. Both days list the same parts.
class CYM_SaveCharacter : public Behaviour {
 public:
  /// A man never made shows the parts before this index.
  static constexpr int kShownByDefault = 4;

  Objects parts;
  Objects shownParts;  ///< By the last load.
  bool load = false;   ///< At the start.
  bool bad = false;    ///< He wears a part that is tagged bad.

  void SaveObjects();
  void LoadObjects();
  /// Loads, unless that is done.
  bool IsBad();

 private:
  void OnStart() override;

  bool loaded_ = false;
};

}  // namespace vow
