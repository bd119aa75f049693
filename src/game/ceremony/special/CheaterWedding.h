#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class CameraRig;

/// The arrival of a couple whom the officiant parts with a photo. They count as one wrong verdict.
class CheaterWedding : public Behaviour {
 public:
  /// The officiant's two lines and the bride's, in seconds.
  static constexpr float kTalk1Seconds = 2.75f, kTalk2Seconds = 2.5f, kWomanSeconds = 2.5f;

  Ref<CameraRig> camBrain;
  Ref<Animator> woman, man, mainCharacterAnim;
  Ref<Object> talkBubble1, talkBubble2;  ///< The officiant's.
  Ref<Object> talkBubble3;               ///< The bride's.
  Ref<Object> cameraJudge, cameraPhoto;
  Ref<Object> photo;
  Ref<Object> photoUI;  ///< Its button hides it, and calls ShowPhoto.
  Ref<AudioSource> sourceChar;
  AudioClip clip1w, clip2w;
  Ref<AudioSource> sourceMan;  ///< Holds his cry.
  Ref<AudioSource> sourceWoman;
  AudioClip clipWoman;

  void ShowPhoto();
  /// This couple cannot be approved.
  void Approve() {}

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  Routine OpenUI();
  Routine PhotoShow();
  Routine BreakUp();
};

}  // namespace vow
