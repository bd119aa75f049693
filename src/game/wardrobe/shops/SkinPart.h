#pragma once

#include "game/wardrobe/shops/Shop.h"

namespace vow {

/// The skin shop: the heroine's hair pieces, outer garments and accessories.
class SkinPart : public Shop {
 public:
  enum Tab { kHair, kDress, kExtra };

  SkinPart();

  // The item buttons
  void SelectBuyHair(int num) { SelectBuy(kHair, num); }
  void SelectBuyDress(int num) { SelectBuy(kDress, num); }
  void SelectBuyExtra(int num) { SelectBuy(kExtra, num); }
  // The tab buttons
  void SelectHairPart() { SelectPart(kHair); }
  void SelectDressPart() { SelectPart(kDress); }
  void SelectExtraPart() { SelectPart(kExtra); }
  // Selecting an owned item
  void SelectHair(int num) { Select(kHair, num); }
  void SelectDress(int num) { Select(kDress, num); }
  void SelectExtra(int num) { Select(kExtra, num); }
  // Marking one as owned
  void HairPurchase(int num) { Purchase(kHair, num); }
  void DressPurchase(int num) { Purchase(kDress, num); }
  void ExtraPurchase(int num) { Purchase(kExtra, num); }
  // Asking for a video
  void RV_Hair(int num) { RequestVideo(kHair, num); }
  void RV_Dress(int num) { RequestVideo(kDress, num); }
  void RV_Extra(int num) { RequestVideo(kExtra, num); }
  // Its end
  void HairEarned() { Earned(kHair); }
  void DressEarned() { Earned(kDress); }
  void ExtraEarned() { Earned(kExtra); }
  // Unlocking a login gift that has been collected
  void RewardedHair() { Rewarded(kHair); }
  void RewardedDress() { Rewarded(kDress); }

 private:
  void OnStart() override;
};

/// Offers one of the skin shop's hair items for a video watched to its end.
class HairMarketRV : public Behaviour {
 public:
  Ref<SkinPart> skinPart;

  PendingReward<int> pending;  ///< The item that waits for the video's end.

  void RV_Hair(int num);
  void HairEarned();
};

}  // namespace vow
