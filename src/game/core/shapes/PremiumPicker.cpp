#include "game/core/shapes/PremiumPicker.h"

#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"

namespace vow {

void PremiumPicker::Pick(int option) {
  if (confirmed_.Taken()) return;
  if (option == kPremium && !rvEarn) return RequestPremium();
  Choose(option);
}

void PremiumPicker::RequestPremium() {
  std::optional<TicketOffer> ticket;
  if (offersTicket)
    ticket = TicketOffer{Call(*this, &PremiumPicker::RequestPremium),
                         Call(*this, ticketBuysOnce ? &PremiumPicker::GrantOnce : &PremiumPicker::Grant)};
  const RewardRequest request{.video = video, .grant = Grant::OnCompletionJoinedBeforeShow, .ticket = ticket};
  if (RequestReward(*this, &PremiumPicker::OnRewardedVideoCompleted, request)) asked_.Ask();
}

void PremiumPicker::OnRewardedVideoCompleted() {
  AdManager::RewardedVideoCompleted.Remove(*this, &PremiumPicker::OnRewardedVideoCompleted);
  // When its own video was closed early, the next one to end was watched for something else.
  if (asked_.Take()) Grant();
}

void PremiumPicker::Grant() {
  rvEarn = true;
  LogInfo("RV");
  Choose(kPremium);
}

void PremiumPicker::Choose(int option) {
  // A grant that comes after the confirm changes the look, but brings back no button.
  if (!confirmed_.Taken()) confirmBTN->Show();
  ShowOnly(frames, option);
  if (option == kPremium && rvEarn && rvIcon) rvIcon->Hide();
  Apply(option);
}

void PremiumPicker::Confirm() {
  if (!confirmed_.Take()) return;
  HideAll(buttons);
  confirmBTN->Hide();
  Confirmed();
}

void PremiumPicker::CheckWiring(Wiring& wiring) const {
  wiring.Need(confirmBTN, "confirmBTN");
  wiring.Holds(buttons.size() == kOptions && frames.size() == kOptions, "a button and a frame for each option");
}

}  // namespace vow
