/*
 * Pays two rewards that are each limited to one per calendar day, by comparing a saved date with
 * the engine's clock. For the login gifts, a saved count picks the gift and a saved date decides
 * whether one is due. The video money keeps its own date, and turns its buttons and badges on or
 * off to match.
 */
#include "game/core/money/DailyRewards.h"

#include "engine/animation/Animator.h"
#include "engine/base/Calendar.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "game/core/money/MoneyManager.h"
#include "game/services/Rewarded.h"

namespace vow {

namespace {

constexpr const char* kRewardDayKey = "RewardDay";

// The clamp keeps any stored number usable: -3 reads as 0, and 12 as 7.
int GiftsClaimed() { return std::clamp(Prefs().GetInt(kRewardDayKey), 0, DailyPopupManager::MaxDays); }

std::chrono::local_days Today() { return DayOf(TheEngine().Now()); }

}  // namespace

void DailyPopupManager::OnStart() {
  rewardDay = GiftsClaimed();
  if (DontShowRewarded || !IsGiftDue()) return;
  ShowDailyRewardPopup();
  CollectedDaysUI();
}

bool DailyPopupManager::IsGiftDue() {
  const std::optional<LocalTime> lastClaim = GetLastLoginDate();
  // Compares calendar days, not elapsed hours: after a claim at 23:50 the next gift is due at
  // 00:10. Without a readable date the player counts as never having claimed. Once seven gifts are
  // claimed, none is due again.
  return GiftsClaimed() < MaxDays && !(lastClaim && DayOf(*lastClaim) == Today());
}

std::optional<LocalTime> DailyPopupManager::GetLastLoginDate() {
  return ParseDateTime(Prefs().GetString(LastLoginKey));
}

void DailyPopupManager::SetLastLoginDate() { Prefs().SetString(LastLoginKey, FormatDate(TheEngine().Now())); }

void DailyPopupManager::MarkRewardClaimedForToday() { Prefs().SetInt(ClaimedKey, 1); }

void DailyPopupManager::CollectedDaysUI() {
  for (int gift = 0; gift < GiftsClaimed(); ++gift) At(claimedImg, gift)->Show();
}

void DailyPopupManager::ClaimReward() {
  // Has to come before the date is written, since that makes IsGiftDue false. A second press on
  // the same day therefore pays nothing and just closes the popup.
  if (IsGiftDue()) CollectGift();
  SetLastLoginDate();
  MarkRewardClaimedForToday();
  StartRoutine(CloseRewarded());
}

void DailyPopupManager::CollectGift() {
  using Self = DailyPopupManager;
  constexpr std::array kGifts{&Self::Gift1, &Self::Gift2, &Self::Gift3, &Self::Gift4,
                              &Self::Gift5, &Self::Gift6, &Self::Gift7};
  // The count doubles as the index of the next gift: with 2 stored, Gift3 runs, 3 is stored and
  // the first three marks show. Call this only while IsGiftDue holds, because a count of 7 lies
  // past the end of the array.
  rewardDay = GiftsClaimed();
  (this->*At(kGifts, rewardDay))();
  Prefs().SetInt(kRewardDayKey, ++rewardDay);
  CollectedDaysUI();
}

Routine DailyPopupManager::CloseRewarded() {
  claimButton->Hide();
  UIAnim->SetTrigger("Close");
  co_await Seconds(1);
  dailyRewardPopup->Hide();
}

void DailyPopupManager::Gift1() { MoneyManager::instance->IncreaseMoney(50); }
void DailyPopupManager::Gift2() { Prefs().SetInt("RewardLectern", 1); }
void DailyPopupManager::Gift3() { Prefs().SetInt("RewardHair", 1); }
void DailyPopupManager::Gift4() { MoneyManager::instance->IncreaseMoney(250); }
void DailyPopupManager::Gift5() { Prefs().SetInt("RewardDress", 1); }
void DailyPopupManager::Gift6() { Prefs().SetInt("RewardChair", 1); }
void DailyPopupManager::Gift7() {
  Prefs().SetInt("Parrot", 1);
  MoneyManager::instance->IncreaseMoney(500);
}

void DailyMoneyReminder::CheckDailyAd() {
  const std::string saved = Prefs().GetString(LastWatchedAdKey);
  if (saved.empty()) return SetAvailable(true);
  // A saved text that cannot be parsed leaves the buttons and badges as they are.
  if (const auto lastPaid = ParseDateTime(saved)) SetAvailable(Today() > DayOf(*lastPaid));
}

// A finished video and a spent ticket both end in OnRewardedVideoCompleted, so the date, the
// buttons and the money are handled in one place.
void DailyMoneyReminder::GiveDailyReward() {
  using Self = DailyMoneyReminder;
  RequestReward(
      *this, &Self::OnRewardedVideoCompleted,
      {.video = {.placement = "DailyMoneyReward",
                 .event = "DailyMoneyReward",
                 .reports = VideoReports::EventShowAttribution,
                 .followPitch = true},
       .grant = Grant::OnCompletionJoinedAfterShow,
       .ticket = TicketOffer{Call(*this, &Self::GiveDailyReward), Call(*this, &Self::OnRewardedVideoCompleted)}});
}

void DailyMoneyReminder::OnRewardedVideoCompleted() {
  Prefs().SetString(LastWatchedAdKey, FormatDateTime(TheEngine().Now()));
  SetAvailable(false);
  MoneyManager::instance->IncreaseMoney(kMoney);
  // The event is shared by all rewarded videos. Staying subscribed would pay this money again when
  // a video for something else completes.
  AdManager::RewardedVideoCompleted.Remove(*this, &DailyMoneyReminder::OnRewardedVideoCompleted);
}

void DailyMoneyReminder::SetAvailable(bool available) {
  if (interactable) interactable->interactable = available;
  if (interactable2) interactable2->interactable = available;
  if (warning) warning->SetActive(available);
  if (warningShop) warningShop->SetActive(available);
}

}  // namespace vow
