#include "game/core/money/Earning.h"

#include "game/core/flow/GameManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/core/money/TicketManager.h"
#include "game/services/Rewarded.h"

namespace vow {

void TicketPopUp::RV_EarnMoney() {
  if (OfferTicket(Call(*this, &TicketPopUp::RV_EarnMoney), Call(*this, &TicketPopUp::OnRewardedVideoCompleted))) {
    MoneyRV = true;
    return;
  }
  AdManager::RewardedVideoCompleted.Add(*this, &TicketPopUp::OnRewardedVideoCompleted);
  MoneyRV |=
      PlayRewarded({.placement = "EarnMoney", .event = "EarnMoney", .reports = VideoReports::EventShowAttribution});
}

void TicketPopUp::RV_EarnTicket() {
  AdManager::RewardedVideoCompleted.Add(*this, &TicketPopUp::OnRewardedVideoCompleted);
  TicketRV |= PlayRewarded({.placement = "EarnTicket",
                            .event = "EarnTicket",
                            .reports = VideoReports::EventShowAttribution,
                            .followPitch = true});
}

void TicketPopUp::OnRewardedVideoCompleted() {
  if (!MoneyRV && !TicketRV) return;
  if (std::exchange(MoneyRV, false)) {
    MoneyManager::instance->IncreaseMoney(kMoney);
    FollowPitch();
  }
  if (std::exchange(TicketRV, false)) TicketManager::instance->IncreaseTicket(kTickets);
  AdManager::RewardedVideoCompleted.Remove(*this, &TicketPopUp::OnRewardedVideoCompleted);
}

void WatchRewardedAdForMoney::WatchAD() {
  PlayRewarded({.placement = "IncreaseMoney"}, [] { MoneyManager::instance->IncreaseMoney(kMoney); });
}

}  // namespace vow
