#include "game/core/shapes/PremiumPicker.h"

#include "engine/base/Log.h"

namespace vow {

void PremiumPicker::Pick(int option) {
  if (confirmed_) return;
  if (option == kPremium && !rvEarn) return RequestPremium();
  Choose(option);
}

void PremiumPicker::RequestPremium() {
  if (offersTicket && OfferTicket(Call(*this, &PremiumPicker::RequestPremium), Call(*this, &PremiumPicker::Grant))) {
    return;
  }
  const auto join = [this] { AdManager::RewardedVideoCompleted.Add(*this, &PremiumPicker::OnRewardedVideoCompleted); };
  if (PlayRewarded(video, join)) askedAt_ = AdManager::instance->rewardedAdImpressions;
}

void PremiumPicker::OnRewardedVideoCompleted() {
  AdManager::RewardedVideoCompleted.Remove(*this, &PremiumPicker::OnRewardedVideoCompleted);
  // When its own video was closed early, the next one to end was watched for something else.
  if (askedAt_ == AdManager::instance->rewardedAdImpressions) Grant();
  askedAt_.reset();
}

void PremiumPicker::Grant() {
  rvEarn = true;
  LogInfo("RV");
  Choose(kPremium);
}

void PremiumPicker::Choose(int option) {
  // A grant that comes after the confirm changes the look, but brings back no button.
  if (!confirmed_) confirmBTN->Show();
  ShowOnly(frames, option);
  if (option == kPremium && rvIcon) rvIcon->Hide();
  Apply(option);
}

void PremiumPicker::Confirm() {
  if (std::exchange(confirmed_, true)) return;
  HideAll(buttons);
  confirmBTN->Hide();
  Confirmed();
}

}  // namespace vow
