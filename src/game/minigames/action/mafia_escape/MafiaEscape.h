#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class MafiaChairPart;
class MinigameGate;

/// The boss gloats over the tied heroine and locks her in; then the gate offers her escape.
class MafiaEscape : public Behaviour {
 public:
  /// The boss's two lines, in seconds.
  static constexpr float kTalk1Seconds = 4, kTalk2Seconds = 4;

  Ref<Animator> mafiaBossAnimator;
  Ref<Object> mafiaBoss;
  Ref<Object> walkPoseInside, walkPoseOut, walkPoseOut2;
  Ref<Object> talk1, talk2;
  Ref<AudioSource> source;
  AudioClip clip1, clip2, clipEvilLaugh;
  Ref<Object> cam1, cam2, chairCam;  ///< In the order of their use.
  Ref<MinigameGate> gate;            ///< Opened after the talk; it calls StartMinigame.
  Ref<MafiaChairPart> chairPart;     ///< Disabled at first.
  Ref<Object> door;                  ///< Shut at the local angles (-90, 0, 0).
  Ref<AudioSource> doorLockSource;

  /// Hands over to the chair.
  void StartMinigame();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(BossTalk()); }
  Routine BossTalk();
  void WalkOff(const Object& pose);
};

}  // namespace vow
