/*
 * Binds the skin shop's tabs to the save, in the order of the Tab enum, and starts it by unlocking
 * gifts, opening it and joining the video handlers. HairMarketRV sells a hair item by video from
 * outside the shop and hands it over through SkinPart's own methods.
 */
#include "game/wardrobe/shops/SkinPart.h"

#include "game/core/flow/SaveManager.h"
#include "game/services/Rewarded.h"

namespace vow {
namespace {

constexpr const char* kHairEvent = "shop_hair_skin_";

}  // namespace

SkinPart::SkinPart()
    : Shop({{{&SaveManager::GetHair, &SaveManager::SetHair, &SaveManager::GetHairButtonBuy,
              &SaveManager::SetHairButtonBuy, kHairEvent, nullptr, "RewardHair"},
             {&SaveManager::GetDress, &SaveManager::SetDress, &SaveManager::GetDressButtonBuy,
              &SaveManager::SetDressButtonBuy, "shop_dress_skin_", nullptr, "RewardDress"},
             {&SaveManager::GetExtra, &SaveManager::SetExtra, &SaveManager::GetExtraButtonBuy,
              &SaveManager::SetExtraButtonBuy, "shop_accessory_skin_"}}}) {}

void SkinPart::OnStart() {
  RewardedHair();
  RewardedDress();
  OpenShop();
  for (const auto earned : {&SkinPart::HairEarned, &SkinPart::DressEarned, &SkinPart::ExtraEarned}) {
    AdManager::RewardedVideoCompleted.Add(*this, earned);
  }
}

void HairMarketRV::RV_Hair(int num) {
  // The placement here is the bare prefix, while the shop's hair tab uses the event with the
  // item's index for both.
  const RewardedVideo video{
      .placement = kHairEvent, .event = ItemKey(kHairEvent, num), .reports = VideoReports::ShowAttributionEvent};
  if (RequestReward(*this, &HairMarketRV::HairEarned, {.video = video, .grant = Grant::OnCompletionJoinedBeforeShow})) {
    pending.Ask(num);
  }
}

void HairMarketRV::HairEarned() {
  // Taking empties pending, so a completion without a new request grants nothing.
  const std::optional<int> num = pending.Take();
  if (!num) return;
  skinPart->HairPurchase(*num);
  skinPart->SelectHair(*num);
}

}  // namespace vow
