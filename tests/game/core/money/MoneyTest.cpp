/*
 * Follows money from its sources to the saved balance: the win panel's reward, purchases, the
 * video or ticket earnings, the seven gifts and the daily money. Preferences are written before a
 * day is opened, and the opened scene works from them. Rewards are then claimed through the same
 * methods the buttons use, often twice, because a repeated press must not pay again. The ads and
 * the clock belong to the fixture, so a test decides when a video ends and when a day has passed.
 */
#include <climits>

#include "game/core/money/DailyRewards.h"
#include "game/core/money/Earning.h"
#include "game/core/money/WinPanelController.h"
#include "game/services/InterstitialManager.h"
#include "support/GameTest.h"

namespace vow {
namespace {

MoneyManager& Money() { return *MoneyManager::instance; }
int SavedMoney() { return Prefs().GetInt("PlayerMoney"); }

class WinRewardTest : public GameTest {
 protected:
  // Opens day 5 with the given balance and a win panel set to the multiplier. The base reward
  // there is 10, so 100 becomes 110 plain, 120 doubled and 130 tripled. The coins are the objects
  // that carry the reward to the counter, and their number may be zero.
  void WinWith(int balance, int multiplier, int coins = 3) {
    Prefs().SetInt("PlayerMoney", balance);
    OpenDay(5);
    Object& needle = Add("needle");
    needle.Add<Animator>().Declare("speed", 1);
    auto& panel = needle.Add<WinPanelController>();
    panel.multiplierTXT = panel.multiplierTXT2 = AddLabel(needle);
    panel.MultipleAction(multiplier);

    MoneyManager& money = Money();
    money.winPanelController = panel;
    money.winPanelMoney = AddLabel(Root());
    money.moneyIndicator = Add();
    money.moneyTarget = Add();
    money.moneyTarget->SetLocalScale(MoneyManager::kCounterScale);
    money.moneySFX = Add().Add<AudioSource>();
    for (int coin = 0; coin < coins; ++coin) money.moneys.emplace_back(Add());
    InterstitialManager::instance->interstitialReady = true;
    Frames(2);
  }
};

TEST_F(WinRewardTest, TheBaseRewardLandsCoinByCoinAndKeepsOtherEarnings) {
  WinWith(100, 3);
  Money().NextNoMoneyButton();
  Money().NextNoMoneyButton();
  RunFor(1);
  // Earned while the coins are still on their way. Each landing has to add to the balance of that
  // moment; writing back a total worked out at the press would lose the 500.
  Money().IncreaseMoney(500);
  std::vector<int> seen{Money().playerMoney};
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    if (Money().playerMoney != seen.back()) seen.push_back(Money().playerMoney);
  }
  // Three coins split 10 as 3, 3 and 4, the last one taking the remainder, so 600 goes through 603
  // and 606 to 610. A superset is enough, since the balance from before the 500 is in the list
  // too.
  EXPECT_THAT(seen, testing::IsSupersetOf({600, 603, 606, 610}));
  EXPECT_THAT(Money().moneyTarget->LocalScale(), IsNear(Vec3(0.7f)));
  RunFor(3);
  EXPECT_EQ(Money().playerMoney, 610);
  EXPECT_EQ(Prefs().GetInt("Day"), 6);
  // Two presses, but one advertisement and one step to the next day.
  EXPECT_THAT(ads.shown, testing::ElementsAre(AdFormat::Interstitial));
}

TEST_F(WinRewardTest, AMultipliedRewardIsWholeThoughTheSceneEndsBeforeItsCoinsLand) {
  // Twenty coins are too many to land before the next scene opens, so what is still in the air has
  // to be paid all the same.
  WinWith(100, 2, 20);
  Money().RvMoneyBTN();
  Money().RvMoneyBTNFree();
  RunFor(2);
  EXPECT_EQ(SceneIndex(), 6);
  EXPECT_EQ(Money().playerMoney, 120);
  EXPECT_THAT(ads.shown, testing::ElementsAre(AdFormat::Rewarded));
}

TEST_F(WinRewardTest, OnceTheMultiplierIsPaidForNothingElseTakesItsPlace) {
  Prefs().SetInt("Ticket", 2);
  WinWith(100, 3);
  Money().RvMoneyBTN();
  ChooseTicket();
  // A second ticket is left, so an open popup here would mean the reward could be bought twice.
  // The plain button must add nothing either: 130 is the tripled reward alone, without another 10.
  Money().RvMoneyBTN();
  EXPECT_FALSE(PopupIsOpen());
  Money().NextNoMoneyButton();
  RunFor(4);
  EXPECT_EQ(SavedMoney(), 130);
}

TEST_F(WinRewardTest, TheBalanceNeverOverflows) {
  // The reward of 50 goes far past the 4 that still fit, so the balance stops at INT_MAX. There
  // are no coins, so the payment cannot depend on one landing.
  WinWith(INT_MAX - 4, 5, 0);
  Money().RvMoneyBTNFree();
  RunFor(3);
  EXPECT_EQ(SavedMoney(), INT_MAX);
}

class EarningTest : public GameTest {
 protected:
  EarningTest() {
    // Runs for each day a test opens, so the gift and reminder panels start hidden and only the
    // saved preferences carry over.
    furnish = [](Scene& scene) {
      Object& menu = scene.Add("menu");
      auto& gifts = menu.Add<DailyPopupManager>();
      gifts.dailyRewardPopup = AddHidden(menu);
      gifts.claimButton = menu.AddChild("claim");
      gifts.UIAnim = AddBlankAnimator(*gifts.dailyRewardPopup, {"Close"});
      for (int day = 0; day < DailyPopupManager::MaxDays; ++day) gifts.claimedImg.emplace_back(AddHidden(menu));
      menu.Add<DailyMoneyReminder>().warning = AddHidden(menu);
      menu.Add<TicketPopUp>();
    };
  }

  // Reopens the day to ask, so any panel reference taken earlier is stale after this call.
  bool GiftIsOffered() {
    OpenDay(5);
    return Require<DailyPopupManager>().dailyRewardPopup->IsShown();
  }
  bool MoneyIsOffered() {
    OpenDay(5);
    return Require<DailyMoneyReminder>().warning->IsShown();
  }
};

TEST_F(EarningTest, APurchaseNeedsTheWholePrice) {
  Prefs().SetInt("PlayerMoney", 50);
  OpenDay(5);
  EXPECT_FALSE(Money().Purchase(51));
  EXPECT_TRUE(Money().Purchase(50));
  EXPECT_EQ(SavedMoney(), 0);
}

TEST_F(EarningTest, ATicketStandsInForAVideoWhileThereIsOne) {
  Prefs().SetInt("Ticket", 1);
  OpenDay(5);
  Require<DailyMoneyReminder>().GiveDailyReward();
  // The daily offer is dismissed without a choice. The ticket chosen next must pay the 100 of the
  // new request, not the daily 500 left behind.
  Popup().GetObject().Hide();
  auto& earning = Require<TicketPopUp>();
  earning.RV_EarnMoney();
  ChooseTicket();
  EXPECT_EQ(SavedMoney(), 100);
  EXPECT_EQ(Prefs().GetInt("Ticket"), 0);

  // With no ticket left there is nothing to choose, so the video is asked for directly and pays
  // only once it is finished.
  earning.RV_EarnMoney();
  EXPECT_FALSE(PopupIsOpen());
  EXPECT_EQ(SavedMoney(), 100);
  ads.FinishVideo();
  Frames(1);
  earning.RV_EarnTicket();
  ads.FinishVideo();
  EXPECT_EQ(SavedMoney(), 200);
  EXPECT_EQ(Prefs().GetInt("Ticket"), 2);
}

TEST_F(EarningTest, SevenGiftsComeOneACalendarDay) {
  // A negative day and a date that does not exist must count as a fresh start, not block the
  // gifts.
  Prefs().SetInt("RewardDay", -3);
  Prefs().SetString("LastLoginDate", "2026-13-45");
  // Balances after each gift: the first, fourth and seventh bring 50, 250 and 500, and the others
  // leave the money as it was.
  for (const int balance : {50, 50, 50, 300, 300, 300, 800}) {
    ASSERT_TRUE(GiftIsOffered());
    Require<DailyPopupManager>().ClaimReward();
    Require<DailyPopupManager>().ClaimReward();
    EXPECT_EQ(SavedMoney(), balance);
    EXPECT_FALSE(GiftIsOffered());
    // Skipping a day neither loses a gift nor starts the row again.
    now += std::chrono::days(2);
  }
  EXPECT_FALSE(GiftIsOffered());
  for (const char* key : {"RewardLectern", "RewardHair", "RewardDress", "RewardChair", "Parrot"}) {
    EXPECT_EQ(Prefs().GetInt(key), 1) << key;
  }
}

TEST_F(EarningTest, TheDailyMoneyPaysOnceAndComesBackAfterMidnight) {
  ASSERT_TRUE(MoneyIsOffered());
  for (int press = 0; press < 2; ++press) {
    Require<DailyMoneyReminder>().GiveDailyReward();
    ads.Close(AdFormat::Rewarded);
    Frames(1);
  }
  // Both closed videos paid nothing, and of these two completions only one pays.
  ads.FinishVideo();
  ads.FinishVideo();
  EXPECT_EQ(SavedMoney(), 500);

  // Eleven hours on it is still the same date, and one more hour crosses midnight. The date
  // decides, not a full 24 hours since the claim.
  now += std::chrono::hours(11);
  EXPECT_FALSE(MoneyIsOffered());
  now += std::chrono::hours(1);
  EXPECT_TRUE(MoneyIsOffered());
  // A clock set back to before the last claim must not open the offer again.
  now -= std::chrono::days(3);
  EXPECT_FALSE(MoneyIsOffered());
}

}  // namespace
}  // namespace vow
