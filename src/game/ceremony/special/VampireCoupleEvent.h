#pragma once

#include "game/core/shapes/Staging.h"

namespace vow {

/// The vampires' arrival in the standard hall: two rounds of small talk, and then the usual verdict.
class VampireCoupleEvent : public Behaviour {
 public:
  /// Each line's wait, in seconds: hers and his, numbered as their bubbles.
  static constexpr float kWoman1Seconds = 3.75f, kWoman2Seconds = 3, kWoman3Seconds = 4;
  static constexpr float kMan1Seconds = 2.5f, kMan2Seconds = 3, kMan3Seconds = 2, kMan4Seconds = 4;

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

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(StartEvent()); }
  Routine StartEvent();
  Routine NoBloodEvent();
  Routine YouCanTryEvent();
  Routine HowOldAreYouEvent();
  Routine YouBothAreFreakEvent();
};

}  // namespace vow
