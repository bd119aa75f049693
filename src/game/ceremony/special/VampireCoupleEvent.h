#pragma once

#include "game/core/shapes/Staging.h"

namespace vow {

/// The vampires' arrival in the standard hall: two rounds of small talk, and then the usual verdict.
class VampireCoupleEvent : public Behaviour {
 public:
  Ref<Object> talkUI1, talkUI2;  ///< Each hides itself when it is answered.
  Ref<Object> manBubble1, manBubble2, manBubble3, manBubble4;
  Ref<Object> womanBubble1, womanBubble2, womanBubble3;
  Ref<Animator> womanAnim, manAnim;
  Ref<AudioSource> womanSource, manSource;
  AudioClip manSound1, manSound2, manSound3, manSound4;
  AudioClip womanSound1, womanSound2, womanSound3;

  // On talkUI1.
  void NoBloodAnymore() { StartRoutine(NoBloodEvent()); }
  void YouCanTry() { StartRoutine(YouCanTryEvent()); }
  // On talkUI2.
  void HowOldAreYou() { StartRoutine(HowOldAreYouEvent()); }
  void YouBothAreFreak() { StartRoutine(YouBothAreFreakEvent()); }

  static void TalkSound(Ref<AudioSource> source, const AudioClip& clip) { vow::TalkSound(source, clip); }

 private:
  void OnStart() override { StartRoutine(StartEvent()); }
  Routine SheSays(Ref<Object> bubble, AudioClip clip, float seconds) const;
  Routine HeSays(Ref<Object> bubble, AudioClip clip, float seconds) const;
  Routine StartEvent();
  Routine NoBloodEvent();
  Routine YouCanTryEvent();
  Routine HowOldAreYouEvent();
  Routine YouBothAreFreakEvent();
};

}  // namespace vow
