#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class AudioSource;
class CheaterBusterController;

/// The sneak's day: a bride fears her groom is cheating, and behind a fade the heroine follows him.
class CheaterBusterLevelController : public Behaviour {
 public:
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4.5f;

  Ref<Object> woman, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<Object> minigameCam;                    ///< The sneak's first camera; hidden at first.
  Ref<CheaterBusterController> levelControl;  ///< Disabled at first.
  Ref<Object> minigame;                       ///< The sneak's place; hidden at first.
  Ref<Object> map;                            ///< The hall, hidden once the sneak is shown.
  Ref<AudioSource> source;
  AudioClip clip1, clip2;

  /// The intro, once: it starts with the level.
  void StartAndWalk() { intro_.Start(*this, &CheaterBusterLevelController::WomanStartAndWalk); }
  /// Fades into the sneak, once, whether from the intro's end or from a button.
  void HelpHer();

  Routine WomanStartAndWalk();
  Routine MinigameOpen();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }

  IntroOnce intro_;
  Once helped_;
};

}  // namespace vow
