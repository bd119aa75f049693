#pragma once

#include "game/ceremony/special/VoicedEvent.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

/// The alien's wedding. Whatever is chosen he hypnotises the officiant, and the next day follows without a result.
/// Its object also has a HapticSource.
class WeddingAlienController : public VoicedEvent {
 public:
  /// Each line's wait, in seconds, numbered as the alien's bubbles; the denials are lines 3 and 4.
  static constexpr float kAlien1Seconds = 4, kAlien2Seconds = 4, kDenialSeconds = 4, kAlien5Seconds = 3.5f,
                         kAlien6Seconds = 3.5f, kWomanSeconds = 4;

  Ref<Object> couple;  ///< Walks in as one.
  Ref<Object> walkPose;
  Ref<Animator> womanAnim, alienAnim;
  Ref<Object> alienBubble, alienBubble2, alienBubble3, alienBubble4, alienBubble5, alienBubble6;
  Ref<Object> womanBubble;
  Ref<Object> narrativeUI1, narrativeUI2;
  Ref<AudioSource> hypnoSource;
  Ref<AudioSource> womanSource;
  AudioClip clip1, clip2, clip3, clip4, clip5, clip6;
  AudioClip womanClip;

  void WomanSound(const AudioClip& clip) const { TalkSoundOrRepeat(womanSource, clip); }

  /// Runs the intro, as the start does.
  void StartAndWalk() { intro_.Start(*this, &WeddingAlienController::Intro); }

  // On narrativeUI1.
  void HypnotizedHer() { StartRoutine(Denial(alienBubble3, clip3)); }
  void YouAreAlien() { StartRoutine(Denial(alienBubble4, clip4)); }
  // On narrativeUI2.
  void TalkHer() { StartRoutine(AskTheBride()); }
  void RejectMarriage() { StartRoutine(Refusal()); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Intro();
  Routine Denial(Ref<Object> bubble, AudioClip clip);
  Routine AskTheBride();
  Routine Refusal();
  Routine Hypnosis();

  IntroOnce intro_;
};

}  // namespace vow
