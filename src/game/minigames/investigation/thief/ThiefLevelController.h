#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;
class MinigameGate;

/// The robbery: the robbed woman tells what was taken, the gate offers the search for a video, and then the robbed
/// room is seen and the x-ray lens handed over.
class ThiefLevelController : public Behaviour {
 public:
  // In seconds.
  static constexpr float kBeforeTalk = 1, kTalkSeconds = 4, kAfterTalk = 0.5f;
  static constexpr float kLensAfter = 2.5f;  ///< From the room's camera to the lens.

  Ref<Animator> womanAnim;
  Ref<Object> talkBubble;
  Ref<AudioSource> source;
  AudioClip clip;
  Ref<Object> minigameCam;    ///< On the robbed room.
  Ref<Object> xRay;           ///< The lens, with its radar.
  Ref<MinigameGate> rvPanel;  ///< Video only; in direct play it is passed over. Its way on is StartSearch.

  Routine MinigameOpen();
  /// The gate's way on, once: the room, then the lens.
  void StartSearch();
  Routine LevelStart();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { intro_.Start(*this, &ThiefLevelController::MinigameOpen); }

  IntroOnce intro_;
  Once searching_;
};

}  // namespace vow
