#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Staging.h"

namespace vow {

/// The photo day's intro: the couple walks in, the groom asks for their wedding photos, and the hall fades into the
/// studio, where the first pose scene begins.
class PhotoIKLevelController : public Behaviour {
 public:
  /// The groom's two lines, in seconds.
  static constexpr float kTalk1Seconds = 4, kTalk2Seconds = 4;

  Ref<Object> couple;  ///< Moves both of them.
  Ref<Object> walkPose;
  Ref<Animator> womanAnim, manAnim;
  Ref<AudioSource> manSource;
  Ref<Object> alienBubble, alienBubble2;  ///< The groom's.
  AudioClip clip1, clip2;
  Ref<Object> weddingMap;
  Ref<Object> minigameMap;  ///< Hidden until the fade; the first pose scene starts with it.

  /// Runs the intro, once, however often it is called.
  void StartAndWalk() { intro_.Start(*this, &PhotoIKLevelController::Intro); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  Routine Intro();

  IntroOnce intro_;
};

}  // namespace vow
