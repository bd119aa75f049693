#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class AudioSource;
class ScratchDNA;

/// A couple ask whether the baby is the man's. After their talk and one choice, the player scratches the cover off a
/// DNA report in a notebook, and declares: the baby is not his, which wins the day; saying it is fails it. The intro
/// starts once, at Play.
class BabyDNALevelController : public Behaviour {
 public:
  // Seconds.
  static constexpr float kBeforeWalk = 1;
  static constexpr float kWalk = 3, kStride = 2.5f;
  static constexpr float kLineSeconds = 4;  ///< Every line, his and hers.
  static constexpr float kFade = 3, kSwapAfter = 1;
  static constexpr float kOnCouple = 4, kOnNotebook = 3;
  static constexpr float kWarning = 2, kAfterClose = 0.5f;
  static constexpr float kWinDelay = 3.7f, kFailDelay = 3;

  Ref<Object> couple, walkPose;
  Ref<Animator> womanAnim, manAnim;
  Ref<Object> weddingMap, minigameMap;
  Ref<Object> skipUI, skipUI2;  ///< Shown in the intro and in the minigame. Optional.
  Ref<Object> manBubble, manBubble2, manBubble3, manBubble4, womanBubble;
  Ref<Object> narrativeUI1;  ///< Offers BabyLikeYou and GetWifeOpinion. Hidden.
  Ref<Object> minigameCam, coupleMinigameCam;
  Ref<ScratchDNA> scratch;  ///< Disabled.
  Ref<Object> warningUI;    ///< Hidden.
  Ref<Object> narrativeUI;  ///< Offers BabyNotYours and BabyIsYours. Hidden.
  Ref<Animator> defterAnim;
  Ref<Animator> manAnimMinigame, womanAnimMinigame;
  Ref<AudioSource> manSource, womanSource;
  AudioClip manClip1, manClip2, manClip3, manClip4, womanClip1;

  void StartAndWalk() { intro_.Start(*this, &BabyDNALevelController::Intro); }
  void BabyLikeYou();
  void GetWifeOpinion();
  void OpenMinigame();
  void ScratchDone() { StartRoutine(StrachDoneEvent()); }
  void BabyNotYours();
  void BabyIsYours();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Intro();
  Routine HisLastLines();
  Routine WifeThenHim();
  Routine Opening();
  Routine StrachDoneEvent();

  IntroOnce intro_;
  Once chose_, opened_, judged_;
};

}  // namespace vow
