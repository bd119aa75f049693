#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/minigames/investigation/love_gun/LoveScan.h"

namespace vow {

class AudioSource;

/// The love gun's day: the scientist brings the gun, a man brings two women, and the love scan shows which one
/// truly loves him.
class LoveGunLevelContoller : public LoveScan {
 public:
  // The intro's waits, from Play.
  static constexpr float kTavroTalk1Seconds = 4, kTavroTalk2Seconds = 5, kTavroTalk3Seconds = 5;
  static constexpr float kManTalk1Seconds = 5, kManTalk2Seconds = 3.5f;

  Ref<Object> tavro;   ///< The scientist.
  Ref<Object> couple;  ///< Carries the man and both women in.
  Ref<Object> walkPose;
  Ref<Object> deskGunPose;  ///< Where the gun lands, and at what scale.
  Ref<Animator> tavroAnim;
  Ref<Object> tavroGun;  ///< In his hand.
  Ref<Object> tavroGunVFX;
  Ref<Object> tavroBubble1, tavroBubble2, tavroBubble3, manBubble1, manBubble2;
  Ref<AudioSource> TavroSource, TalkerSource;
  AudioClip tavroclip1, tavroclip2, tavroclip3, clip1, clip2;

  /// The intro, once; the day starts it at Play.
  void StartAndWalk() { intro_.Start(*this, &LoveGunLevelContoller::ManStartAndWalk); }

  Routine ManStartAndWalk();
  Routine TrioWalk();

  void CheckWiring(Wiring& wiring) const override;

 private:
  IntroOnce intro_;
};

}  // namespace vow
