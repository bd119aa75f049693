#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;

/// The first day: the judge walks in and speaks, the player types a name, and the boss welcomes her.
class StartLevel : public Behaviour {
 public:
  /// The judge's line and the boss's welcome, in seconds.
  static constexpr float kJudgeSeconds = 4, kBossSeconds = 4;

  Ref<Object> StartCam, JudgeTalkCam, gameCam, bossCam;  ///< Only the first is shown at first.
  Ref<Object> judge, boss;                               ///< Each has an Animator on it or below it.
  Ref<Object> judgeTarget;                               ///< Where the judge stops.
  Ref<Object> judgeTalk, bossTalk;                       ///< Their bubbles.
  Ref<Object> inputField;                                ///< The name panel; hidden at first.
  Ref<AudioSource> source;
  AudioClip judgeSpeak, manSpeak;

  /// The name panel's button.
  void ConfirmNameBTN() { StartRoutine(ConfirmDelay()); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(GoToTarget()); }
  Routine GoToTarget();
  Routine ConfirmDelay();
};

}  // namespace vow
