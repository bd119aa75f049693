#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;
class XRayController;

/// The lost ring's day: a bride asks for help, and the view fades to where she lost it, to be searched with the lens.
class FindRingController : public Behaviour {
 public:
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 3;

  Ref<Object> woman, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<Object> minigameCam;  ///< Over the search; hidden at first.
  Ref<AudioSource> source;
  AudioClip clip1, clip2;
  Ref<XRayController> xray;  ///< Disabled at first.
  Ref<Object> minigame;      ///< Where the ring is; hidden at first.
  Ref<Object> map;           ///< The hall, hidden once the search is shown.

  /// The intro, once: it starts with the level.
  void StartAndWalk() { intro_.Start(*this, &FindRingController::ManStartAndWalk); }
  /// Fades into the search, once, whether from the intro's end or from a button.
  void HelpHer();

  Routine ManStartAndWalk();
  Routine MinigameOpen();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }

  IntroOnce intro_;
  Once helped_;
};

}  // namespace vow
