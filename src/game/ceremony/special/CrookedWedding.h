#pragma once

#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Staging.h"

namespace vow {

/// What the mafia's and the thief's weddings have in common: a groom who is up to no good, his bride, and two choices
/// in place of the hall's verdict.
class CrookedWedding : public Behaviour {
 public:
  /// The groom's opening two lines, in seconds; every later line stays `kLineSeconds`.
  static constexpr float kOpening1Seconds = 5, kOpening2Seconds = 6, kLineSeconds = 4;

  Ref<Animator> womanAnim, manAnim;
  Ref<Object> man, woman;
  Ref<AudioSource> mafiaSource;  ///< The groom's voice.
  AudioClip mafiaclip1, mafiaclip2, mafiaclip3, mafiaclip4, mafiaclip5;
  Ref<AudioSource> womanSource;
  AudioClip womanclip1, womanclip2;
  Ref<Object> manTalkBubble, manTalkBubble2, manTalkBubble3, manTalkBubble4, manTalkBubble5;
  Ref<Object> NarrativeUI1, NarrativeUI2;
  Ref<Object> mafiaGoTransform;  ///< Where they leave for.

  /// Runs the intro, as the start does.
  void StartAndWalk() { intro_.Start(*this, &CrookedWedding::Intro); }

  void CheckWiring(Wiring& wiring) const override;

 protected:
  /// Lasts until the groom is to speak.
  virtual Routine Entrance() = 0;

  Speaker Groom(const char* gesture = "Talk") const { return {manAnim, mafiaSource, gesture}; }
  Speaker Bride() const { return {womanAnim, womanSource}; }
  void GroomLeaves() const;
  /// Lasts until the bride sets off after him.
  Routine BothLeave();

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Intro();

  IntroOnce intro_;
};

}  // namespace vow
