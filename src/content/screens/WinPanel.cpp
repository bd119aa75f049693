/*
 * Builds the win panel and connects its parts to the MoneyManager and the game. A looping clip
 * moves the needle over the gauge and tells the WinPanelController which multiplier it is over,
 * while the Multiply and Collect buttons call the MoneyManager. The reward and the offer go into
 * the panel's body, but the coin counter and the burst go on its root, outside the object that
 * AddWinPanel returns.
 */
#include "content/screens/WinPanel.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/screens/Day.h"
#include "content/screens/Hud.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/flow/GameManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/core/money/WinPanelController.h"
#include "game/core/shapes/Names.h"

namespace vow {
namespace {

struct Zone {
  int multiplier;
  Hue hue;
};
constexpr std::array<Zone, 5> kZones{
    {{2, hue::kBlue}, {3, hue::kGreen}, {5, hue::kGold}, {3, hue::kGreen}, {2, hue::kBlue}}};
constexpr float kZoneWidth = 164;
constexpr float kZoneSeconds = 0.2f;  ///< The needle's time over one zone.
constexpr int kCoins = 12;

WinPanelController& AddNeedle(Object& gauge) {
  constexpr int kCount = int(kZones.size());
  // Half the gauge's width: 164 * 5 / 2 = 410. The needle travels from -410 to 410, and one
  // crossing takes 0.2 * 5 = 1 second.
  constexpr float kReach = kZoneWidth * kCount / 2;
  constexpr float kSweep = kZoneSeconds * kCount;
  for (int zone = 0; zone < kCount; ++zone) {
    // Zone 0 is centred at 164 * 0.5 - 410 = -328 and zone 4 at 328. The 6 taken off the width
    // leaves a gap between neighbouring chips.
    const Place place = AtCentre(kZoneWidth * (float(zone) + 0.5f) - kReach, 0, {kZoneWidth - 6, 112});
    Object& chip = AddImage(gauge, "zone", style::Chip(kZones[zone].hue, 30), place).GetObject();
    AddTitle(chip, fmt::format("×{}", kZones[zone].multiplier), Filling(), 62, kZones[zone].hue);
  }

  Object& needle = AddElement(gauge, "needle", AtCentre(-kReach, -86, Vec2(110)));
  AddImage(needle, "tip", style::Outlined(icon::Play(), hue::kPink.outline)).GetObject().SetLocalEuler({0, 0, 90});
  auto& controller = needle.Add<WinPanelController>();
  controller.multipliedMoney = kZones[0].multiplier;  // The needle starts over the first zone.
  const Vec3 left = needle.LocalPosition();
  const Vec3 right = left + kRight * (2 * kReach);
  // The movement and the multiplier calls below share this one clip, so they stay in step whatever
  // speed it plays at.
  Clip& sweep = needle.Add<Animator>().Add("Idle").Loop().SpeedFrom(kNeedleSpeed);
  sweep.Move(needle, {{0, left}, {kSweep, right, Ease::Linear}, {2 * kSweep, left, Ease::Linear}});
  // The zones read the same from either end, so the way back repeats the way out.
  for (int step = 0; step < 2 * kCount; ++step) {
    // Step 7 fires at 1.4 seconds, on the way back: 7 % 5 = 2 picks ×5, the middle zone, which the
    // needle is just entering. This holds only while kZones is symmetrical.
    sweep.At(kZoneSeconds * float(step),
             Call(controller, &WinPanelController::MultipleAction, kZones[step % kCount].multiplier));
  }
  return controller;
}

void AddOffer(Object& body, MoneyManager& money) {
  Object& offer = AddElement(body, "offer");
  Object& gauge = AddImage(offer, "gauge", style::Card(44), AtCentre(0, -270, {860, 148})).GetObject();
  WinPanelController& needle = AddNeedle(gauge);
  needle.multiplierTXT2 = AddTitle(gauge, "", AtCentre(0, 125, {400, 80}), 60, hue::kGold);

  Button& multiply = AddButton(offer, {"+0000", hue::kGreen, icon::Video(), "Multiply"}, AtCentre(0, -540, {560, 180}),
                               Call(money, &MoneyManager::RvMoneyBTN));
  needle.multiplierTXT = TextOf(multiply.GetObject());
  needle.rvWin = multiply.GetObject();
  needle.canPlayAnim = true;
  AddButton(offer, {"Collect", hue::kPurple}, AtCentre(0, -745, {420, 130}),
            Call(money, &MoneyManager::NextNoMoneyButton));
  money.winPanelController = needle;
  money.closeObjs = {offer};
}

void AddCoinBurst(Object& screen, MoneyManager& money) {
  const Pill counter = AddPill(screen, "money", Emoji{"🪙"}, "", kMoneyPlace);
  Place coinPlace = counter.icon->GetObject().Get<UiRect>().GetPlace();
  // The coin's size is divided by the same factor that its scale is then set to, so it looks as
  // large as before while its resting scale is kCounterScale.
  coinPlace.size /= MoneyManager::kCounterScale;
  counter.icon->GetObject().Get<UiRect>().SetPlace(coinPlace);
  counter.icon->GetObject().SetLocalScale(MoneyManager::kCounterScale);
  money.winMoneyText = counter.text;
  money.moneyTarget = counter.icon->GetObject();

  Object& burst = AddElement(screen, "coins", AtCentre(-200, 40));
  for (int i = 0; i < kCoins; ++i) {
    Object& coin = AddImage(burst, "coin", Emoji{"🪙"}, AtCentre(0, 0, Vec2(330))).GetObject();
    // At scale zero the coins are invisible until something scales them up.
    coin.SetLocalScale(0);
    money.moneys.emplace_back(coin);
  }
  money.moneySFX = burst.Add<AudioSource>();
  money.normalSFX = money.rvSFX = sfx::CoinShower();
}

}  // namespace

Object& AddWinPanel(const Day& day) {
  const Panel panel = AddBackdrop(day.Root(), "win panel");
  Object& body = *panel.body;
  AddUiEffect(body, effect::Glow(), AtCentre(0, 290), 1.2f);
  AddImage(body, "prize", Emoji{"💒"}, AtCentre(0, 300, Vec2(290))).GetObject().Add<Throb>();
  AddUiEffect(*panel.root, effect::ConfettiRain(), AtTop(0, -40));
  AddRibbon(body, "Well done!", AtCentre(0, 690, {720, 150}), hue::kPink);

  Object& reward = AddElement(body, "reward", AtCentre(0, 30, {520, 160}));
  AddImage(reward, "coin", Emoji{"🪙"}, AtCentre(-165, 0, Vec2(140)));
  day.money.winPanelMoney = AddTitle(reward, "", AtCentre(75, 0, {330, 160}), 116);
  day.money.moneyIndicator = reward;
  AddOffer(body, day.money);
  AddCoinBurst(*panel.root, day.money);
  day.game.winUI = panel.root;
  return body;
}

}  // namespace vow
