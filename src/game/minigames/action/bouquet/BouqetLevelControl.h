#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;
class BouqetTossController;

/// The bouquet day's opening: the bride walks up, says whom she means to throw to, and the scene fades to the garden.
class BouqetLevelControl : public Behaviour {
 public:
  static constexpr float kWalkSeconds = 3;      ///< Her move to `walkPose`; the walking stops half a second sooner.
  static constexpr float kTalk1Seconds = 4.5f;  ///< How long each of her lines stays.
  static constexpr float kTalk2Seconds = 4;
  static constexpr float kFadeSeconds = 3;

  Ref<Object> woman, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<AudioSource> source;
  AudioClip clip1, clip2;
  Ref<Object> minigame;                  ///< The garden, hidden at first.
  Ref<Object> minigameCam;               ///< Hidden at first.
  Ref<Object> map;                       ///< The wedding hall, hidden once the toss is on.
  Ref<BouqetTossController> controller;  ///< Disabled until the toss.

  void StartAndWalk() { intro_.Start(*this, &BouqetLevelControl::ManStartAndWalk); }
  void HelpHer();
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Routine ManStartAndWalk();
  Routine MinigameOpen();

  IntroOnce intro_;
};

}  // namespace vow
