#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;
class AudioSource;

/// A couple have lost track of their baby among others. After the woman's two lines the player agrees to help, looks
/// through the babies one at a time, and picks one: one that `rightBaby` marks wins the day, any other fails it. The
/// intro starts once, at Play.
class BabyFind : public Behaviour {
 public:
  // Seconds.
  static constexpr float kBeforeWalk = 2;
  static constexpr float kWalk = 3, kStride = 2.5f;
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4.5f;
  static constexpr float kHelpFade = 2.5f, kHelpSwap = 0.5f, kBeforeList = 3.5f;
  static constexpr float kBeforeArrows = 1.5f;
  static constexpr float kChoiceFade = 1.5f;
  static constexpr float kEndDelay = 5;
  static constexpr float kLeftPitch = 0.2f;  ///< Of the choice's sound, once any left press is made.

  Ref<Object> couple, walkPose;
  Ref<Animator> womanAnim, manAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<Object> minigameCam;       ///< Hidden.
  Ref<Object> skipUI;            ///< Shown as the intro starts. Optional.
  Ref<Object> minigameQuestion;  ///< Offers HelpThem. Hidden.
  Ref<Object> minigameUI;        ///< The arrows and the choice. Hidden.
  Ref<Object> ListUI;            ///< Offers FinBaby. Hidden.
  Ref<AudioSource> baby;         ///< Sounds at the choice.
  Objects babiesCam;             ///< One view of each baby, all hidden. At least one.
  std::vector<bool> rightBaby;   ///< A baby beyond its end is a wrong one.
  int currentBaby = 0;
  Ref<Object> win, fail;        ///< Hidden.
  Objects baby1, baby2, baby3;  ///< Babies 0 to 2 with the couple, hidden.
  Ref<AudioSource> source;
  AudioClip clip1, clip2;

  void StartAndWalk() { intro_.Start(*this, &BabyFind::Intro); }
  void HelpThem();
  void FinBaby();
  void GoRight();
  void GoLeft();
  void SelectBaby();
  void SelectObject(int index);
  void CloseBabies(int num);

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Intro();
  Routine OpenMinigame();
  Routine ShowArrows();
  Routine Finish();

  IntroOnce intro_;
  Once helped_, listed_, chosen_;
};

}  // namespace vow
