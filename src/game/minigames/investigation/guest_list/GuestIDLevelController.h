#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;

/// The opening of the day of cards at the door: a man walks up, states the rule that every guest's card must meet, and
/// the view fades to the door. It starts only when called.
class GuestIDLevelController : public Behaviour {
 public:
  // In seconds.
  static constexpr float kBeforeWalk = 1.5f;
  static constexpr float kWalkSeconds = 3, kStride = 2.5f;  ///< He stops stepping a little before he is there.
  static constexpr float kSettle = 1;
  static constexpr float kTalk1Seconds = 4, kTalk2Seconds = 4, kTalk3Seconds = 4;
  static constexpr float kBeforeFade = 0.5f;
  static constexpr float kFadeSeconds = 3, kFadeCovered = 1;  ///< The cover, and the swap behind it.

  Ref<Object> man, walkPose;
  Ref<Animator> manAnim;
  Ref<Object> weddingMap, minigameMap;
  Ref<Object> manBubble, manBubble2, manBubble3;
  Ref<AudioSource> manSource;  ///< His voice.
  AudioClip clip1, clip2, clip3;
  Ref<Object> minigameUI;  ///< Shown with the door: the rule, to read again.

  /// Once: the scene calls it at Play.
  void StartAndWalk() { intro_.Start(*this, &GuestIDLevelController::ManStartAndWalk); }
  Routine ManStartAndWalk();

  void CheckWiring(Wiring& wiring) const override;

 private:
  IntroOnce intro_;
};

}  // namespace vow
