/*
 * Binds the hall shop's three tabs to their save accessors, and on start unlocks collected gifts,
 * opens the shop and joins the video handlers. The rules are matched to tabs by position, so they
 * must keep the order of the Tab enum.
 */
#include "game/wardrobe/shops/ShopStore.h"

#include "game/core/flow/SaveManager.h"
#include "game/services/AdManager.h"

namespace vow {

ShopStore::ShopStore()
    : Shop({{{&SaveManager::GetLectern, &SaveManager::SetLectern, &SaveManager::GetLecternButtonBuy,
              &SaveManager::SetLecternButtonBuy, "shop_lectern_skin_", "LecternSkin", "RewardLectern"},
             {&SaveManager::GetChair, &SaveManager::SetChair, &SaveManager::GetChairButtonBuy,
              &SaveManager::SetChairButtonBuy, "shop_chair_skin_", "ChairSkin", "RewardChair"},
             {&SaveManager::GetWall, &SaveManager::SetWall, &SaveManager::GetWallButtonBuy,
              &SaveManager::SetWallButtonBuy, "shop_wall_skin_", "WallSkin"}}}) {}

void ShopStore::OnStart() {
  RewardedLectern();
  RewardedChair();
  OpenShop();
  tabs[kLectern].Cam->Show();
  for (const auto earned : {&ShopStore::LecternEarned, &ShopStore::ChairEarned, &ShopStore::WallEarned}) {
    AdManager::RewardedVideoCompleted.Add(*this, earned);
  }
}

void ShopStore::SwitchTo(Tab tab) {
  SelectPart(tab);
  // A video asked for before the switch then finds no item to grant.
  pending.Clear();
}

}  // namespace vow
