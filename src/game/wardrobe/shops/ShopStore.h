#pragma once

#include "game/wardrobe/shops/Shop.h"

namespace vow {

/// The hall shop: the styles of the lectern, the chairs and the walls. Each tab has a camera.
class ShopStore : public Shop {
 public:
  enum Tab { kLectern, kChair, kWall };

  ShopStore();

  // The item buttons
  void SelectBuyLectern(int num) { SelectBuy(kLectern, num); }
  void SelectBuyChair(int num) { SelectBuy(kChair, num); }
  void SelectBuyWall(int num) { SelectBuy(kWall, num); }
  // The tab buttons
  void SelectLecternPart() { SwitchTo(kLectern); }
  void SelectChairPart() { SwitchTo(kChair); }
  void SelectWallPart() { SwitchTo(kWall); }
  // Selecting an owned item
  void SelectLectern(int num) { Select(kLectern, num); }
  void SelectChair(int num) { Select(kChair, num); }
  void SelectWall(int num) { Select(kWall, num); }
  // Marking one as owned
  void LecternPurchase(int num) { Purchase(kLectern, num); }
  void ChairPurchase(int num) { Purchase(kChair, num); }
  void WallPurchase(int num) { Purchase(kWall, num); }
  // Asking for a video
  void RV_Lectern(int num) { RequestVideo(kLectern, num); }
  void RV_Chair(int num) { RequestVideo(kChair, num); }
  void RV_Wall(int num) { RequestVideo(kWall, num); }
  // Its end
  void LecternEarned() { Earned(kLectern); }
  void ChairEarned() { Earned(kChair); }
  void WallEarned() { Earned(kWall); }
  // Unlocking a login gift that has been collected
  void RewardedLectern() { Rewarded(kLectern); }
  void RewardedChair() { Rewarded(kChair); }

 private:
  void OnStart() override;
  /// Also drops the item that waits for a video.
  void SwitchTo(Tab tab);
};

}  // namespace vow
