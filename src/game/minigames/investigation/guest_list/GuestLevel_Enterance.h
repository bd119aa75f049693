#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;

/// The guest list's opening: someone holds up the photo of a guest who must not come in, the photo comes up close,
/// and the view fades to the door.
class GuestLevel_Enterance : public Behaviour {
 public:
  // In seconds.
  static constexpr float kWalkSeconds = 3;
  static constexpr float Talk1Time = 4, Talk2Time = 4.5f, kTalk3Seconds = 4.5f;
  static constexpr float FadeTime = 3;
  static constexpr float kPhotoFlight = 1, kPhotoHeld = 3, kPhotoBack = 1, kPhotoRest = 1.25f;

  Ref<Object> talker, walkPose;
  Ref<Animator> talkerAnim, otherWalker;
  Ref<Object> weddingMap, minigameMap;
  Ref<Object> photo;            ///< In the talker's hand.
  Ref<Object> lookPhotoObj;     ///< The same photo, to fly up close.
  Ref<Object> photoLookTarget;  ///< Before the camera.
  Ref<Object> Bubble, Bubble2, Buuble3;
  Ref<AudioSource> TalkerSource;
  AudioClip clip1, clip2, clip3;
  Ref<Object> MinigameSkip;  ///< A button to the door instead of the fade, with `minigameButton`.
  bool talk3 = false, minigameButton = false;

  /// Once: it starts with the level.
  void StartAndWalk() { intro_.Start(*this, &GuestLevel_Enterance::ManStartAndWalk); }
  /// To the door, once, from the intro's end or from the button.
  void HelpMinigame();

  Routine ManStartAndWalk();
  Routine HelpEvent();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  void SwapToTheDoor() const;

  IntroOnce intro_;
  Once helped_;
};

}  // namespace vow
