#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;
class DanceLearnController;

/// The first dance's opening: a bride-to-be walks up, asks to be taught, and the scene fades to the dance floor.
class DanceLevelController : public Behaviour {
 public:
  static constexpr float kWalkSeconds = 3;      ///< Her move to `walkPose`; the walking stops half a second sooner.
  static constexpr float kTalk1Seconds = 4.5f;  ///< How long each of her two lines stays.
  static constexpr float kTalk2Seconds = 4.5f;
  static constexpr float kFadeSeconds = 2.5f;

  Ref<Object> woman, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<Object> minigameCam;                ///< On the dance floor; hidden at first.
  Ref<DanceLearnController> learnScript;  ///< Disabled until the dance starts.
  Ref<Object> minigame;                   ///< The dance floor; hidden at first.
  Ref<Object> map;                        ///< The wedding hall, hidden once the dance starts.
  Ref<AudioSource> source;
  AudioClip clip1, clip2;

  void StartAndWalk() { intro_.Start(*this, &DanceLevelController::Intro); }
  void HelpHer();
  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  Routine Intro();
  Routine MinigameOpen();

  IntroOnce intro_;
};

}  // namespace vow
