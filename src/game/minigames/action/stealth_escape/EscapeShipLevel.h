#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;
class MinigameGate;

/// The spaceship escape's opening: the officiant tells of her plan, the view goes to the base, and the gate offers the
/// walk to the ship.
class EscapeShipLevel : public Behaviour {
 public:
  /// The intro's steps, in seconds: the view settles, two lines, the move to the base.
  static constexpr float kSettleSeconds = 2, kTalk1Seconds = 3, kTalk2Seconds = 3.5f, kToBaseSeconds = 2;

  Ref<Object> talkCam, minigameCam, spaceCam;
  Ref<Animator> judgeAnimator;
  Ref<Object> judgeBubble1, judgeBubble2;
  Ref<AudioSource> TalkerSource;
  AudioClip clip1, clip2;
  Ref<Object> joystick;    ///< Hidden until the walk starts.
  Ref<Object> tutorial;    ///< The steering hint.
  Ref<MinigameGate> gate;  ///< Opened after the intro; it calls StartMinigame.

  /// Starts the intro, if it has not started yet.
  void StartGame() { intro_.Start(*this, &EscapeShipLevel::Intro); }
  /// The gate's way on: the stick and its hint. The walker already takes input.
  void StartMinigame();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartGame(); }
  Routine Intro();

  IntroOnce intro_;
};

}  // namespace vow
