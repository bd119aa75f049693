#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;

/// The couple quiz's intro: a woman walks up and tells of the couple in five lines, the hall fades to the couple,
/// each is shown in turn, and the quiz opens. It starts once, at Play.
class CoupleTrendController : public Behaviour {
 public:
  static constexpr int kLines = 5;
  // Seconds.
  static constexpr float kBeforeWalk = 1;
  static constexpr float kWalk = 3, kStride = 2.5f;
  static constexpr float kBeforeFirstBubble = 1;
  /// How long each line's bubble stays.
  static constexpr std::array<float, kLines> kLineSeconds{4, 4.5f, 4.5f, 4.5f, 4};
  static constexpr float kAfterTalk = 2;
  static constexpr float kFade = 3, kSwapAfter = 1;
  static constexpr float kOnHim = 4.5f, kOnHer = 2.5f, kOnBoth = 2;

  Ref<Object> girl, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> weddingMap, minigameMap;
  Ref<Object> narrativeUI1;  ///< Hidden; showing it opens the quiz.
  Ref<Object> womanBubble, womanBubble2, womanBubble3, womanBubble4, womanBubble5;
  Ref<Object> camMan, camWoman, camMinigame;  ///< Hidden.
  Ref<AudioSource> womanSource;
  AudioClip womanClip1, womanClip2, womanClip3, womanClip4, womanClip5;

  void StartAndWalk() { intro_.Start(*this, &CoupleTrendController::Intro); }
  /// An empty clip silences her.
  void WomanSound(const AudioClip& clip);

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Intro();
  Routine Line(Ref<Object> bubble, Ref<Object> before, const AudioClip& clip, float seconds);

  IntroOnce intro_;
};

}  // namespace vow
