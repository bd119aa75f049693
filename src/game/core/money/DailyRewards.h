#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;
class Button;

/// The login gifts: the next of seven on each new calendar day. Belongs on an object that stays shown.
class DailyPopupManager : public Behaviour {
 public:
  static constexpr int MaxDays = 7;
  static constexpr const char* LastLoginKey = "LastLoginDate";
  static constexpr const char* ClaimedKey = "ClaimedReward";

  bool DontShowRewarded = false;  ///< The popup never opens by itself in this scene.
  Ref<Object> dailyRewardPopup;   ///< Hidden at first.
  Ref<Object> claimButton;        ///< Hidden after a claim.
  Ref<Animator> UIAnim;           ///< Trigger "Close" plays in the second before the popup is hidden.
  Objects claimedImg;             ///< The seven claimed marks, in order; hidden at first.

  int rewardDay = 0;  ///< Gifts claimed so far.

  /// Whether there is a gift to claim today.
  static bool IsGiftDue();
  void ShowDailyRewardPopup() { dailyRewardPopup->Show(); }
  void CollectedDaysUI();
  /// Pays today's gift, once, and closes the popup.
  void ClaimReward();

  void Gift1();  ///< 50 money.
  void Gift2();  ///< A lectern.
  void Gift3();  ///< A hair piece.
  void Gift4();  ///< 250 money.
  void Gift5();  ///< A dress.
  void Gift6();  ///< Chairs.
  void Gift7();  ///< The parrot and 500 money.

 private:
  void OnStart() override;
  static std::optional<LocalTime> GetLastLoginDate();
  static void SetLastLoginDate();
  static void MarkRewardClaimedForToday();
  void CollectGift();
  Routine CloseRewarded();
};

/// Money for a ticket or a video watched to its end, once a calendar day.
class DailyMoneyReminder : public Behaviour {
 public:
  static constexpr int kMoney = 500;
  static constexpr const char* LastWatchedAdKey = "LastWatchedAdDateShop2";

  Ref<Button> interactable, interactable2;  ///< Bound to GiveDailyReward. Each is optional.
  Ref<Object> warning, warningShop;         ///< Badges, shown while the money is there to take. Each is optional.

  void CheckDailyAd();
  void GiveDailyReward();
  void OnRewardedVideoCompleted();

 private:
  void OnStart() override { CheckDailyAd(); }
  void SetAvailable(bool available);
};

}  // namespace vow
