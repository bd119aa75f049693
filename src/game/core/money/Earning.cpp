/*
 * Asks for rewarded videos and pays for them. The two rewards of TicketPopUp share one completion
 * handler, so a pending flag for each tells it what to pay. WatchRewardedAdForMoney needs no flag,
 * as its payment travels with the request.
 */
#include "game/core/money/Earning.h"

#include "game/core/flow/GameManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/core/money/TicketManager.h"
#include "game/services/Rewarded.h"

namespace vow {

void TicketPopUp::RV_EarnMoney() {
  // Sets the flag itself, because the handler pays nothing without one.
  const auto byTicket = [this] {
    MoneyRV = true;
    OnRewardedVideoCompleted();
  };
  // Or-ing keeps a reward that is already pending when a further request returns false.
  MoneyRV |= RequestReward(
      *this, &TicketPopUp::OnRewardedVideoCompleted,
      {.video = {.placement = "EarnMoney", .event = "EarnMoney", .reports = VideoReports::EventShowAttribution},
       .grant = Grant::OnCompletionJoinedBeforeShow,
       .ticket = TicketOffer{Call(*this, &TicketPopUp::RV_EarnMoney), byTicket}});
}

void TicketPopUp::RV_EarnTicket() {
  TicketRV |= RequestReward(*this, &TicketPopUp::OnRewardedVideoCompleted,
                            {.video = {.placement = "EarnTicket",
                                       .event = "EarnTicket",
                                       .reports = VideoReports::EventShowAttribution,
                                       .followPitch = true},
                             .grant = Grant::OnCompletionJoinedBeforeShow});
}

void TicketPopUp::OnRewardedVideoCompleted() {
  if (!MoneyRV && !TicketRV) return;
  // The flag is cleared as it is read, so a repeated completion cannot pay twice. If both flags
  // are set, one completion pays both rewards.
  if (std::exchange(MoneyRV, false)) {
    MoneyManager::instance->IncreaseMoney(kMoney);
    FollowPitch();
  }
  if (std::exchange(TicketRV, false)) TicketManager::instance->IncreaseTicket(kTickets);
  AdManager::RewardedVideoCompleted.Remove(*this, &TicketPopUp::OnRewardedVideoCompleted);
}

void WatchRewardedAdForMoney::WatchAD() {
  RequestReward({.video = {.placement = "IncreaseMoney"}}, [] { MoneyManager::instance->IncreaseMoney(kMoney); });
}

}  // namespace vow
