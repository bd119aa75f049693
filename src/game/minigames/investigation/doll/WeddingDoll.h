#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/shapes/IntroOnce.h"

namespace vow {

class Animator;
class AudioSource;
class CoupleController;
class LoveMeterMachine;

/// The doll's day: a man brings his doll to be married, and the player refuses them or puts them in the love meter,
/// which then judges. Keep the hall free of a couple queue, and the man and the doll outside the hall's root.
class WeddingDoll : public Behaviour {
 public:
  static constexpr float kTalk1Seconds = 4, kTalk2Seconds = 4.5f, kTalk3Seconds = 4.5f;

  Ref<Object> couple;  ///< Carries the man and the doll in.
  Ref<Object> walkPose;
  Ref<Animator> manAnim, dollAnim;
  Ref<Object> talkBubble, talkBubble2, talkBubble3;
  Ref<Object> narrative1, narrative2;
  Ref<Object> minigameCam;    ///< The love meter's; hidden at first.
  Ref<Object> weddingSaloon;  ///< The hall, hidden for the love meter.
  Ref<CoupleController> coupleContrl;
  Ref<LoveMeterMachine> machine;  ///< Disabled at first.
  Ref<AudioSource> source;
  AudioClip clip1, clip2, clip3, manCry;

  /// The intro, once: it starts with the level.
  void StartAndWalk() { intro_.Start(*this, &WeddingDoll::ManStartAndWalk); }
  void RejectMarriage();
  /// On either panel.
  void LoveMachine();
  void RejectAnyway();

  Routine ManStartAndWalk();
  Routine RejectEvent();
  Routine MinigameOpen();
  Routine RejectAnywatEvent();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }

  IntroOnce intro_;
  Once answered_;  ///< The machine or the last refusal, whichever comes first.
};

}  // namespace vow
