/*
 * Shows the hall as a shop with tabs for lecterns, chairs and walls. Each tab has its own camera
 * and a row of wares, and each ware pairs a rendered sample and a price with a call into
 * ShopStore. The hall set is built before the store is filled, because the store's customizer and
 * cameras come from it.
 */
#include "content/days/Days.h"
#include "content/kit/figure/Portraits.h"
#include "content/screens/shops/ShopSheet.h"
#include "content/sets/hall/HallParts.h"
#include "engine/camera/CameraRig.h"
#include "game/wardrobe/shops/Customize.h"
#include "game/wardrobe/shops/ShopStore.h"

namespace vow {
namespace {

// What sets one tab's wares apart from another's, so that WaresOf can build them all with the same
// loop.
struct Range {
  const char* key;
  Shape (*sample)(hall::Style);
  Vec3 degrees;  ///< How the sample is turned for its picture.
  void (ShopStore::*choose)(int);
  // Indexed by style. A list that is too short still compiles and leaves the missing prices at 0,
  // so extend all the lists when a style is added.
  std::array<int, kHallStyleCount> prices;
};

std::vector<Ware> WaresOf(ShopStore& shop, const Range& range) {
  std::vector<Ware> wares;
  for (int style = 0; style < kHallStyleCount; ++style) {
    // Copies the function pointer and the style, so the sample maker does not depend on the Range
    // or the loop variable still being there.
    const auto sample = [make = range.sample, style] { return make(hall::Style(style)); };
    // The key and the style keep the portrait names apart, as in "sample chair 2". The same style
    // number picks the name, the picture, the price and the argument of the purchase call, so the
    // four stay in step.
    wares.push_back({kHallStyleNames[style],
                     PortraitOf(shop.GetObject(), fmt::format("sample {} {}", range.key, style), sample, range.degrees),
                     range.prices[style], Call(shop, range.choose, style)});
  }
  return wares;
}

}  // namespace

void HallShop(Scene& scene) {
  const Frame frame = BuildFrame(scene, music::Shop());
  frame.rig.defaultBlendTime = kShopBlendTime;
  const HallSet set = BuildHallSet(scene.Root());

  auto& shop = scene.Add("hall shop").Add<ShopStore>();
  // Finds the customizer inside the hall just built, so the store works on the very hall the
  // cameras show.
  shop.customize = set.root->FindInChildren<MapCustomize>();
  shop.tabs[ShopStore::kLectern].Cam = AddShotCamera(set.shots.lecternShop);
  shop.tabs[ShopStore::kChair].Cam = AddShotCamera(set.shots.chairShop);
  shop.tabs[ShopStore::kWall].Cam = AddShotCamera(set.shots.wallShop);

  // kForVideo and kAsGift sit among the prices as special values, so code that reads a price must
  // tell them from plain amounts. Here style 1 costs 150 and style 2 is kForVideo.
  const Range lecterns{
      "lectern", hall::Lectern, {-14, 200, 0}, &ShopStore::SelectBuyLectern, {0, 150, kForVideo, 300, 450, kAsGift}};
  const Range chairs{
      "chair", hall::ChairOf, {-15, 25, 0}, &ShopStore::SelectBuyChair, {0, 120, 240, kForVideo, 420, kAsGift}};
  const Range walls{
      "wall", hall::WallSample, {-16, 14, 0}, &ShopStore::SelectBuyWall, {0, 180, kForVideo, 360, 540, 720}};
  AddShopScreen(frame, shop, "Hall shop", hue::kTeal,
                {{{"Lectern", Call(shop, &ShopStore::SelectLecternPart), WaresOf(shop, lecterns)},
                  {"Chairs", Call(shop, &ShopStore::SelectChairPart), WaresOf(shop, chairs)},
                  {"Walls", Call(shop, &ShopStore::SelectWallPart), WaresOf(shop, walls)}}});
}

}  // namespace vow
