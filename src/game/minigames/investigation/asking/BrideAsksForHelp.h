#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class AudioSource;

/// A day that opens on a bride who walks up to the desk and asks for help in two lines. The view then fades to the
/// minigame, whose rules are switched on once it is in view.
class BrideAsksForHelp : public Behaviour {
 public:
  Ref<Object> woman, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<Object> minigameCam;  ///< Over the minigame; hidden at first.
  Ref<Object> minigame;     ///< Hidden at first.
  Ref<Object> map;          ///< The hall, hidden once the minigame is shown.
  Ref<AudioSource> source;
  AudioClip clip1, clip2;

  /// Fades into the minigame, once, whether from the intro's end or from a button.
  void HelpHer();
  Routine MinigameOpen();

  void CheckWiring(Wiring& wiring) const override;

 protected:
  /// How long her two lines stay, in seconds.
  BrideAsksForHelp(float talk1Seconds, float talk2Seconds) : talk1_(talk1Seconds), talk2_(talk2Seconds) {}

  /// She walks in and says her two lines, and the fade follows.
  Routine WalkInAndAsk();
  /// The minigame's rules, disabled until it is in view.
  virtual Ref<Behaviour> Rules() const = 0;

  IntroOnce intro_;

 private:
  float talk1_, talk2_;
  Once helped_;
};

}  // namespace vow
