#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;
class HoroscopeCoupleController;

/// The horoscope wedding's opening: the witch comes up the aisle, says her three lines, and behind a fade leaves her
/// sphere to the two couples. Then it enables the judging and starts its queue.
class WeddingHoroscopeController : public Behaviour {
 public:
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4.5f, kTalk3Seconds = 4.5f;

  Ref<Object> witch;
  Ref<Object> walkPose;
  Ref<Animator> witchAnim;
  Ref<Object> talkBubble, talkBubble2, talkBubble3;
  std::vector<Ref<Object>> couples;  ///< Hidden until the fade.
  Ref<HoroscopeCoupleController> controller;
  Ref<AudioSource> TalkerSource;
  AudioClip clip1, clip2, clip3;

  /// The intro, once: the day starts it at Play.
  void StartAndWalk() { intro_.Start(*this, &WeddingHoroscopeController::WitchStartAndWalk); }
  /// Plays `clip` on the voice, or without one the last clip again.
  void TalkSound(const AudioClip& clip);

  Routine WitchStartAndWalk();

  void CheckWiring(Wiring& wiring) const override;

 private:
  IntroOnce intro_;
};

}  // namespace vow
