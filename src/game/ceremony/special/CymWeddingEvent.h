#pragma once

#include "game/ceremony/special/VoicedEvent.h"

namespace vow {

class Animator;
class CYM_SaveCharacter;

/// The made man's turn in the three-couple hall: his bride takes one look at him, and either they leave together or
/// she leaves him in tears. Nobody asks for a verdict.
class CymWeddingEvent : public VoicedEvent {
 public:
  static constexpr float kTalkDelay = 0.5f, kTalkSeconds = 4, kReactSeconds = 4;

  Ref<CYM_SaveCharacter> saveChar;  ///< Without one, he is taken as he stands, and is good.
  Ref<Object> goodBubble, badBuubble;
  Ref<Animator> womanAnim, manAnim;
  AudioClip goodTalk, badtalk;
  Ref<AudioSource> manSource;  ///< Holds his sob.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(Wedding()); }
  Routine Wedding();
};

}  // namespace vow
