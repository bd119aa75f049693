#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class AudioSource;
class Text;
class WinPanelController;

/// The player's money, and the win panel's two ways of collecting a level's reward.
class MoneyManager : public Behaviour {
 public:
  static inline Ref<MoneyManager> instance;
  static constexpr float kCounterScale = 0.7f;

  /// The balance. Code that changes it directly calls UpdateUI afterwards.
  int playerMoney = 0;
  Ref<Text> MainMenuMoneyText, winMoneyText;  ///< Show the balance. Optional.

  // The win panel
  int earnMoney = 10;                          ///< The level's base reward.
  Ref<Text> winPanelMoney;                     ///< Shows the reward; flashes green and ends up white.
  Ref<WinPanelController> winPanelController;  ///< On the needle.
  Objects moneys;                              ///< The burst's coins: shown, at scale 0. They grow to 0.3.
  Objects closeObjs;                           ///< Hidden when a burst starts: the buttons and the needle.
  Ref<Object> moneyTarget;                     ///< Where the coins fly to; at scale kCounterScale.
  Ref<Object> moneyIndicator;                  ///< The counter's frame, which pulses.
  Ref<AudioSource> moneySFX;
  AudioClip normalSFX, rvSFX;  ///< For the base and the multiplied reward.

  int money = 0;             ///< What the burst pays.
  bool rv = false;           ///< The multiplied reward was granted.
  bool levelChange = false;  ///< The next level has been asked for.

  void IncreaseMoney(int value);
  /// Changes nothing, and returns false, when the balance is too low.
  bool Purchase(int amount);
  /// Shows and saves the balance.
  void UpdateUI();

  /// The win panel's button for the base reward.
  void NextNoMoneyButton();
  /// Its button for the multiplied reward: a ticket or a video, granted at the show.
  void RvMoneyBTN();
  void RvMoneyBTNFree() { StartRoutine(GrantMultiplied()); }

  /// The coin burst that pays `money`, and then ends the level.
  Routine MoneyEffect(bool isRv);

 private:
  void OnCreate() override { instance = this; }
  /// Reads the balance early, for components that start before this one.
  void OnEnable() override;
  void OnStart() override;
  void ShowBalance();

  Routine GrantMultiplied();
  void StopNeedle();
  void Collect(int reward, bool isRv);
  Routine ScatterCoins();
  Routine Highlight(bool isRv);
  Routine FlyCoins();
  void CoinArrived();
  void Land(int amount);
  Routine IncreaseNumber();
  void TintReward(Color color);
  void GrowIndicator(float by);
  void LeaveLevel();

  Once collected_;  ///< The reward is taken once, by either button.
  /// The part of the reward that is still in the air. It is saved with the balance, so leaving early loses nothing.
  int flying_ = 0;
  Random scatter_;
};

}  // namespace vow
