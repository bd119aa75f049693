/*
 * Checks that a shop item offered for a video is granted by that video alone, and once. The
 * fixture builds either kind of shop with four video items in each tab; a test then picks an item
 * and finishes the video or fires the completion event itself. The saved keys show what was
 * granted.
 */
#include <gmock/gmock.h>

#include "game/services/AdManager.h"
#include "game/wardrobe/shops/Customize.h"
#include "game/wardrobe/shops/ShopStore.h"
#include "game/wardrobe/shops/SkinPart.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class ShopVideosTest : public GameTest {
 protected:
  /// One whose items are all for videos.
  template <class Kind>
  Kind& OpenShop() {
    OpenDay(3);
    Object& root = Root().AddChild("shop");
    auto& shop = root.Add<Kind>();
    shop.customize = root.Add<CharacterCustomize>();
    for (ShopTab& tab : shop.tabs) {
      for (Ref<Object>* link : {&tab.Part, &tab.PartSelect, &tab.Cam}) *link = AddHidden(root);
      for (int num = 0; num < 4; ++num) {
        tab.items.push_back(
            {.selectUI = AddHidden(root), .select = AddHidden(root), .buyUI = AddHidden(root), .RV = true});
      }
    }
    Frames(2);
    return shop;
  }

  void FinishVideo() {
    // One frame passes between the choice and the video's end, and a second afterwards gives the
    // grant time to be saved.
    Frames(1);
    ads.FinishVideo();
    RunFor(1);
  }
};

TEST_F(ShopVideosTest, OneVideoGrantsOneItemOnce) {
  auto& shop = OpenShop<SkinPart>();
  shop.SelectBuyDress(3);
  FinishVideo();
  EXPECT_EQ(Prefs().GetInt("Dress"), 3);
  // The other tabs have an item 3 too, and neither may be granted along with the dress.
  EXPECT_EQ(Prefs().GetInt("HairButton3") + Prefs().GetInt("ExtraButton3"), 0);

  // If item 3 were still pending, this completion would put the dress back to 3.
  shop.SelectBuyDress(0);
  AdManager::RewardedVideoCompleted();
  EXPECT_EQ(Prefs().GetInt("Dress"), 0);
}

TEST_F(ShopVideosTest, NothingIsPendingWithoutAVideoOrAfterAHallTabSwitch) {
  auto& shop = OpenShop<ShopStore>();
  shop.SelectBuyLectern(2);
  // Switching tabs drops the lectern while its video is still running.
  shop.SelectWallPart();
  FinishVideo();
  ads.Unload(AdFormat::Rewarded);
  // No video is loaded, so the item must not wait for a completion that belongs to something else.
  shop.SelectBuyWall(1);
  AdManager::RewardedVideoCompleted();
  EXPECT_EQ(Prefs().GetInt("LecternButton2") + Prefs().GetInt("WallButton1"), 0);
}

TEST_F(ShopVideosTest, TheHairOfferGrantsItsItem) {
  auto& shop = OpenShop<SkinPart>();
  auto& offer = Root().AddChild("offer").Add<HairMarketRV>();
  offer.skinPart = shop;
  offer.RV_Hair(2);
  EXPECT_EQ(Prefs().GetInt("HairButton2"), 0);
  FinishVideo();
  EXPECT_EQ(Prefs().GetInt("HairButton2"), 1);
  EXPECT_EQ(Prefs().GetInt("Hair"), 2);
}

}  // namespace
}  // namespace vow
