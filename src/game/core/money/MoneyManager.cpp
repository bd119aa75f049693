/*
 * Keeps the player's balance and plays the win panel's payout. Either button takes the reward
 * once, then Collect starts the burst, whose coins carry the reward into the balance before the
 * next level is asked for. During a burst the money is split: playerMoney holds what has landed
 * and flying_ what has not. The saved figure is the sum of both.
 */
#include "game/core/money/MoneyManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Saturate.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/SaveManager.h"
#include "game/core/money/WinPanelController.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/Staging.h"
#include "game/core/shapes/Visibility.h"
#include "game/services/Rewarded.h"

namespace vow {

namespace {

constexpr Color kRewardFlash{0, 1, 0};
constexpr float kCoinScale = 0.3f;
constexpr float kFlightSeconds = 0.75f;
constexpr int kCountUpStep = 4;

}  // namespace

// The balance

void MoneyManager::OnEnable() { playerMoney = SaturatingSubtract(SaveManager::instance->GetPlayerMoney(), flying_); }

void MoneyManager::OnStart() {
  if (!MainMenuMoneyText) return;
  ShowBalance();
  if (winPanelMoney) winPanelMoney->text = fmt::format("+{}", earnMoney);
}

void MoneyManager::IncreaseMoney(int value) {
  playerMoney = SaturatingAdd(playerMoney, value);
  UpdateUI();
}

bool MoneyManager::Purchase(int amount) {
  if (playerMoney < amount) return false;
  playerMoney = SaturatingSubtract(playerMoney, amount);
  UpdateUI();
  return true;
}

void MoneyManager::UpdateUI() {
  ShowBalance();
  // With 100 landed and 40 in the air, the labels show 100 while 140 is saved.
  SaveManager::instance->SetPlayerMoney(SaturatingAdd(playerMoney, flying_));
}

void MoneyManager::ShowBalance() {
  if (MainMenuMoneyText) MainMenuMoneyText->text = std::to_string(playerMoney);
  if (winMoneyText) winMoneyText->text = std::to_string(playerMoney);
}

// Choosing the reward

void MoneyManager::NextNoMoneyButton() {
  if (collected_.Take()) Collect(earnMoney, false);
}

void MoneyManager::RvMoneyBTN() {
  // Only looks, without taking. The reward is taken in GrantMultiplied, so a player who gets no
  // video can still collect the base reward.
  if (collected_.Taken()) return;
  RequestReward(
      *this, &MoneyManager::RvMoneyBTNFree,
      {.video = {.placement = "MultipleMoney", .event = "multiple_money"},
       .ticket = TicketOffer{Call(*this, &MoneyManager::RvMoneyBTN), Call(*this, &MoneyManager::RvMoneyBTNFree)}});
}

Routine MoneyManager::GrantMultiplied() {
  if (!collected_.Take()) co_return;
  // The needle stops at the press, so that the player gets the multiplier that was under it.
  StopNeedle();
  co_await Seconds(0.1f);
  rv = true;
  winPanelMoney->text = fmt::format("+{}", winPanelController->theMoney);
  Collect(winPanelController->theMoney, true);
}

void MoneyManager::StopNeedle() { winPanelController->GetObject().Get<Animator>().SetFloat(kNeedleSpeed, 0); }

void MoneyManager::Collect(int reward, bool isRv) {
  StopNeedle();
  // The burst works from this copy. IncreaseNumber raises earnMoney during the burst, and
  // WinPanelController recomputes theMoney from it every frame, so neither is a stable source for
  // the payout.
  money = reward;
  StartRoutine(MoneyEffect(isRv));
}

// The coin burst

Routine MoneyManager::MoneyEffect(bool isRv) {
  HideAll(closeObjs);
  // The whole reward is counted as flying, and saved, before the first coin moves.
  flying_ = SaturatingAdd(flying_, money);
  UpdateUI();

  co_await ScatterCoins();
  co_await Highlight(isRv);
  co_await FlyCoins();
  // The last coin has just set off, so this waits out its flight and a little more.
  co_await Seconds(kFlightSeconds + 0.01f);
  // Pays what rounding left over. A reward of 50 with 8 coins lands 6 a coin, 48 in all, and the
  // last 2 here. A reward of 10 with 12 coins lands 0 a coin, and all 10 here.
  Land(flying_);
  co_await Seconds(0.35f);
  for (const Ref<Object>& coin : moneys) {
    coin->SetLocalScale(0);
    coin->SetPosition({});
  }
  // After a multiplied reward, IncreaseNumber leaves the level once its count is done.
  if (!isRv) LeaveLevel();
}

Routine MoneyManager::ScatterCoins() {
  for (const Ref<Object>& coin : moneys) {
    co_await Seconds(0.01f);
    tween::Scale(*coin, kCoinScale, 0.25f);
    tween::LocalMove(*coin, Vec3{scatter_.Range(-75, 75), scatter_.Range(-75, 75), 0}, 1).Ease(Ease::OutBack, 10);
  }
}

Routine MoneyManager::Highlight(bool isRv) {
  TalkSound(moneySFX, isRv ? rvSFX : normalSFX);
  TintReward(kRewardFlash);
  if (isRv) {
    GrowIndicator(0.1f);
    // Started without waiting for it, so the number counts up while the coins fly.
    StartRoutine(IncreaseNumber());
    co_await Seconds(1);
  } else {
    tween::PunchScale(*moneyIndicator, Vec3(0.1f), 1, 0, 1);
    co_await Seconds(0.5f);
    TintReward(kWhite);
  }
}

Routine MoneyManager::FlyCoins() {
  for (const Ref<Object>& coin : moneys) {
    tween::Move(*coin, Vec3(scatter_.Range(-150, 150), -50, 0), kFlightSeconds);
    co_await Seconds(0.05f);
    tween::Move(*coin, moneyTarget->Position(), kFlightSeconds).OnComplete(*this, [this] { CoinArrived(); });
  }
}

void MoneyManager::CoinArrived() {
  const Vec3 offRest = moneyTarget->LocalScale() - kCounterScale;
  // Pulses only when the counter is within 0.00001 of its resting scale. Coins that arrive during
  // a pulse skip it, so pulses do not pile up, and the exact reset at the end lets the next one
  // start.
  if (glm::dot(offRest, offRest) < 1e-10f) {
    tween::PunchScale(*moneyTarget, Vec3(0.15f), 0.05f, 1, 1).OnComplete(*this, [this] {
      moneyTarget->SetLocalScale(kCounterScale);
    });
  }
  // Runs only for a coin, so the list is not empty and the division is sound. The minimum keeps
  // flying_ from going below zero.
  Land(std::min(flying_, money / int(moneys.size())));
}

void MoneyManager::Land(int amount) {
  flying_ -= amount;
  IncreaseMoney(amount);
}

Routine MoneyManager::IncreaseNumber() {
  // Counts for show only, since the payout comes from money. From 10 to 30 it takes five steps:
  // 14, 18, 22, 26, 30.
  while (earnMoney < money) {
    earnMoney = SaturatingAdd(earnMoney, kCountUpStep);
    winPanelMoney->text = std::to_string(earnMoney);
    co_await Seconds(0.001f);
  }
  moneySFX->Stop();
  TintReward(kWhite);
  GrowIndicator(-0.1f);
  co_await Seconds(0.25f);
  LeaveLevel();
  LevelManager::instance->interstitialNotShow = true;
}

void MoneyManager::TintReward(Color color) { tween::Tint(*winPanelMoney, color, 0.25f); }

void MoneyManager::GrowIndicator(float by) { tween::Scale(*moneyIndicator, moneyIndicator->LocalScale() + by, 0.25f); }

void MoneyManager::LeaveLevel() {
  // The flag is set as it is tested, so further calls do not skip another level.
  if (!std::exchange(levelChange, true)) LevelManager::instance->NextLevel();
}

}  // namespace vow
