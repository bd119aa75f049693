#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class LoveMeterMachine;

/// The scientist presents the love meter, walks off, and leaves it switched on.
class DoctorLoveMeter : public Behaviour {
 public:
  /// The scientist's two lines, in seconds.
  static constexpr float kTalk3Seconds = 4, kTalk4Seconds = 3;

  Ref<Object> tavro2;  ///< The scientist.
  Ref<Animator> tavro2Anim;
  Ref<Object> gameCam;  ///< On the machine; hidden at first.
  Ref<Object> talkBubble3, talkBubble4;
  Ref<Object> skip;      ///< Shown at the start. Direct play has none.
  Ref<Object> movePose;  ///< Where he walks off to.
  Ref<AudioSource> source2;
  AudioClip clip3, clip4;
  Ref<LoveMeterMachine> machine;  ///< Disabled at first.

  Routine MinigameOpen();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
};

}  // namespace vow
