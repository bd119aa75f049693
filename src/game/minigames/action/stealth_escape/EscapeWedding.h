#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;
class EscapeCharacterController;

/// The runaway bride's plea in the hall, and the fade to the garden she escapes through.
class EscapeWedding : public Behaviour {
 public:
  /// The intro's waits, in seconds: before she comes, her walk (whose last half second she slides), the pause, and
  /// her two lines.
  static constexpr float kWaitSeconds = 0.5f, kWalkSeconds = 4, kStrideSeconds = 3.5f, kPauseSeconds = 1;
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4.5f;
  /// The fade, and when under it the garden shows.
  static constexpr float kFadeSeconds = 2.5f, kSwapSeconds = 0.5f;

  Ref<Object> woman, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<AudioSource> source;
  AudioClip clip1, clip2;
  Ref<Object> minigameCam;
  Ref<Object> minigame;  ///< The garden's root, hidden until the fade.
  Ref<EscapeCharacterController> walker;

  /// The intro, once; the day starts it at Play.
  void StartAndWalk() { intro_.Start(*this, &EscapeWedding::Plea); }
  /// Ends the intro and opens the garden.
  void HelpHer();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Plea();
  Routine OpenGarden();

  IntroOnce intro_;
};

}  // namespace vow
