#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;

/// The talk of an event object, played when that is first shown.
class EventTalkScript : public Behaviour {
 public:
  bool oneTalk = false;            ///< One line of 4 s, which hands back to the standard hall.
  bool twoTalk = false;            ///< Two lines, which hand back to the three-couple hall.
  bool contiuneJudgement = false;  ///< Without it there is no hand-back.
  Ref<Object> bubble1, bubble2;
  Ref<Object> narrativeUI;  ///< Shown when the talk ends. Optional.
  Ref<Animator> anim;
  float timerFortalk1 = 4, timerFortalk2 = 4;  ///< Of the two-line talk.
  Ref<AudioSource> TalkerSource;
  AudioClip clip1, clip2;
  bool oneClip = false;  ///< The second line starts no clip.

  /// Without a clip, the source's last one plays again.
  void TalkSound(const AudioClip& clip);

 private:
  void OnStart() override;
  Routine OneLine();
  Routine TwoLines();
  void Finish(bool standardHall);
};

/// The intro of a minigame's day: someone walks up and speaks, and the hall gives way to the minigame.
class GeneralFirstTalk : public Behaviour {
 public:
  Ref<Object> talker, walkPose;
  Ref<Animator> talkerAnim;
  Ref<Animator> otherWalker;  ///< Strides along, under `talker`. Optional.
  Ref<Object> weddingMap, minigameMap;
  Ref<Object> Bubble, Bubble2, Buuble3;
  float Talk1Time = 4, Talk2Time = 4.5f;  ///< The third line always lasts 4.5 s.
  float FadeTime = 3;
  Ref<AudioSource> TalkerSource;
  AudioClip clip1, clip2, clip3;
  Ref<Object> MinigameSkip;
  bool talk3 = false;           ///< There is a third line.
  bool minigameButton = false;  ///< Ends on `MinigameSkip`, which has a button for HelpMinigame.

  void StartAndWalk() { intro_.Start(*this, &GeneralFirstTalk::Intro); }
  void HelpMinigame() { StartRoutine(SwapMaps()); }
  /// Without a clip, the source's last one plays again.
  void TalkSound(const AudioClip& clip);

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Intro();
  Routine Say(Ref<Object> bubble, AudioClip clip, float seconds);
  Routine SwapMaps();

  IntroOnce intro_;
};

}  // namespace vow
