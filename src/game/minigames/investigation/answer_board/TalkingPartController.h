#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class AudioSource;
class CameraRig;
class TalkingPart;

/// The answer board's intro: the asker walks up to the desk, asks for help in two lines, and the level fades to the
/// board. It starts once, at Play.
class TalkingPartController : public Behaviour {
 public:
  // Seconds.
  static constexpr float kIntroBlend = 1.5f;  ///< Of the camera changes until the board.
  static constexpr float kBeforeWalk = 2;
  static constexpr float kWalkTravel = 3, kWalkStride = 2.5f;
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4;
  static constexpr float kFade = 2.5f;
  static constexpr float kSwapAfter = 0.5f;   ///< Into the fade.
  static constexpr float kBoardAfter = 2.5f;  ///< From the swap to the board's start.

  Ref<Object> woman, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<Object> minigameCam;  ///< Hidden.
  Ref<CameraRig> camBrain;
  Ref<AudioSource> source;
  AudioClip clip1, clip2;
  Ref<TalkingPart> minigame;  ///< Disabled.
  Ref<Object> minigameMap;    ///< Hidden.

  void StartAndWalk() { intro_.Start(*this, &TalkingPartController::ManStartAndWalk); }
  void HelpHer();
  Routine MinigameOpen();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  Routine ManStartAndWalk();

  IntroOnce intro_;
  Once helped_;
};

}  // namespace vow
