#pragma once

#include "game/ceremony/special/VoicedEvent.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;

/// The talk of an event object, played when that is first shown.
class EventTalkScript : public VoicedEvent {
 public:
  /// The one-line talk's wait, in seconds.
  static constexpr float kOneTalkSeconds = 4;

  bool oneTalk = false;            ///< One line, which hands back to the standard hall.
  bool twoTalk = false;            ///< Two lines, which hand back to the three-couple hall.
  bool contiuneJudgement = false;  ///< Without it there is no hand-back.
  Ref<Object> bubble1, bubble2;
  Ref<Object> narrativeUI;  ///< Shown when the talk ends. Optional.
  Ref<Animator> anim;
  float timerFortalk1 = 4, timerFortalk2 = 4;  ///< Of the two-line talk.
  AudioClip clip1, clip2;
  bool oneClip = false;  ///< The second line starts no clip.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  Routine OneLine();
  Routine TwoLines();
  void Finish(bool standardHall);
};

/// The intro of a minigame's day: someone walks up and speaks, and the hall gives way to the minigame.
class GeneralFirstTalk : public VoicedEvent {
 public:
  /// The third line's wait, in seconds; the first two are the designer's.
  static constexpr float kTalk3Seconds = 4.5f;

  Ref<Object> talker, walkPose;
  Ref<Animator> talkerAnim;
  Ref<Animator> otherWalker;  ///< Strides along, under `talker`. Optional.
  Ref<Object> weddingMap, minigameMap;
  Ref<Object> Bubble, Bubble2, Buuble3;
  float Talk1Time = 4, Talk2Time = 4.5f;
  float FadeTime = 3;
  AudioClip clip1, clip2, clip3;
  Ref<Object> MinigameSkip;
  bool talk3 = false;           ///< There is a third line.
  bool minigameButton = false;  ///< Ends on `MinigameSkip`, which has a button for HelpMinigame.

  void StartAndWalk() { intro_.Start(*this, &GeneralFirstTalk::Intro); }
  void HelpMinigame() { StartRoutine(SwapMaps()); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Intro();
  Routine SwapMaps();

  IntroOnce intro_;
};

}  // namespace vow
