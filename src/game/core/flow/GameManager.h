#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class AudioMixer;
class AudioSource;
class Image;
class Text;

/// What every level ends through, and the panels and switches around it. All waits are in game time.
class GameManager : public Behaviour {
 public:
  static inline Ref<GameManager> instance;

  Ref<Object> SettingsUI, FailUI, winUI, skipUI;        ///< The panels; hidden at first.
  Ref<Object> falseDecisionEffect, trueDecisionEffect;  ///< Hidden parents of the two DecisionEffect stamps.
  Ref<Object> speedUpButton;                            ///< Hidden at first; bound to SpeedTime.
  Ref<AudioSource> music;                               ///< Silenced when the level ends. Optional.
  Ref<Object> soundOpenImg, soundCloseImg;              ///< Shown while sound is on, and off. Optional.
  Ref<Object> hapticOpenImg, hapticCloseImg;            ///< Likewise; build them showing "on". Optional.
  Ref<Image> EvilFillMenu, GoodFillMenu;                ///< The meters' fills. Optional.
  Ref<Text> evilPercentText, goodPercentText;           ///< Optional.

  Ref<AudioMixer> SoundMixer;  ///< The engine's; set at creation.
  float audioPitch = 1;        ///< As last written to the mixer.
  float evilPercent = 0, goodPercent = 0;
  bool gameFinish = false;  ///< The win or fail panel has opened.

  // Each opens its panel after `time` seconds. Only the first ending of a level counts: a later Win or Fail, or
  // one after direct play has ended, does nothing.
  void Win(float time) {
    if (TakeEnding()) StartRoutine(WinEvent(time));
  }
  void Fail(float time) {
    if (TakeEnding()) StartRoutine(FailEvent(time));
  }
  /// True for the first ending of this level only. A restart loads a new scene, and so a new guard.
  [[nodiscard]] bool TakeEnding() { return ending_.Take(); }
  bool Ended() const { return ending_.Taken(); }
  Routine WinEvent(float time);
  Routine FailEvent(float time);

  // Each shows its stamp 0.75 s later.
  void TrueDecisionEffect() { StartRoutine(TrueDecision()); }
  void FalseDecisionEffect() { StartRoutine(FalseDecision()); }
  Routine TrueDecision();
  Routine FalseDecision();

  /// Offers the speed-up, for a long talk.
  void SpeedTimeButtonOpen() { speedUpButton->Show(); }
  void SpeedTime();
  void SpeedTimeEnd();

  // The game stands still while either panel is open.
  void OpenSettings();
  void CloseExit();
  void OpenSkip();
  void CloseSkip();

  void OpenSound() { SetSound(true); }
  void CloseSound() { SetSound(false); }
  void OpenHaptic() { SetHaptic(true); }
  void CloseHaptic() { SetHaptic(false); }

  /// Loads and shows the meters.
  void EvilGoodPercent();
  void SaveGoodEvilPercents();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Finish(Object& panel);
  void SetSound(bool on);
  void SetHaptic(bool on);

  Once ending_;
};

/// Whether this level has ended, won, failed or left from direct play: enemies, queues and timers ask it to stop.
bool LevelIsOver();

/// Brings the pitch of all sound into step with the time scale.
void FollowPitch();
/// Time scale 1, and the pitch with it.
void ResumeTime();

}  // namespace vow
