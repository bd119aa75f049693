/*
 * Builds the sheet along the bottom of a shop and fills its tabs with wares. AddShopSheet makes
 * the frame, with an empty page for each tab, and can be used alone. AddShopScreen puts a Shop on
 * top of it: shelves, sheet tabs and shop tabs are matched by index, and each ware becomes a tile
 * on the page and a ShopItem in the tab. The shop's bought and refused events are answered here
 * with confetti and sounds.
 */
#include "content/screens/shops/ShopSheet.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/screens/StartScreen.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/flow/LevelManager.h"

namespace vow {
namespace {

constexpr float kTabsHeight = 200;
constexpr Vec2 kTileSize{308, 294};
constexpr float kTileGap = 36;
// Room for the tab bar and two rows of tiles: 200 + 2 * (294 + 36) + 20 = 880.
constexpr float kShopHeight = kTabsHeight + 2 * (kTileSize.y + kTileGap) + 20;

/// Says what an item costs, on the corner of its tile.
void AddPriceTag(ShopItem& item, Object& face, int price) {
  const Hue& hue = price == kForVideo ? hue::kBlue : price == kAsGift ? hue::kPink : hue::kGold;
  const Picture icon = price == kForVideo ? Picture(icon::Video()) : Emoji{price == kAsGift ? "🎁" : "🪙"};
  Object& tag =
      AddImage(face, "price", style::Glossy(hue, 58), {.anchor = anchor::kTopRight, .at = {-68, 0}, .size = {160, 58}})
          .GetObject();
  AddImage(tag, "icon", style::Outlined(icon, hue.outline), AtCentre(-48, 3, Vec2(46)));
  Text& text = AddTitle(tag, price == kForVideo ? "Free" : "Gift", AtCentre(25, 3, {100, 56}), 38, hue);
  item.buyUI = tag;
  // Only an item with a real price, zero included, hands its text over. The words on video and
  // gift tags stay as they are.
  if (price >= 0) item.priceText = text;
}

void AddWare(ShopTab& tab, const Ware& ware, const Hue& hue) {
  // The place follows from how many items the tab already has, so this must come before the new
  // one is added. Three go in a row: the fifth ware finds four, which gives column 1 and row 1,
  // the middle of the second row.
  const int column = int(tab.items.size()) % 3, row = int(tab.items.size()) / 3;
  const Vec2 at = Vec2(column - 1, row) * (kTileSize + kTileGap);
  const Tile tile = AddTile(*tab.Part, ware.name, {ware.picture, ware.name, hue},
                            AtTop(at.x, at.y + kTileSize.y / 2 + 24, kTileSize), ware.choose);
  Object& face = tile.background->GetObject();
  // The reference holds only until the tab's next item is added, as the vector may then move. A
  // negative price is stored as 0, so a video item is known by its RV flag alone.
  ShopItem& item = tab.items.emplace_back(
      ShopItem{.selectUI = tile.selected, .price = std::max(ware.price, 0), .RV = ware.price == kForVideo});
  item.select = AddImage(face, "owned", style::Card(style::kRound, hue::kGreen.bottom),
                         {.anchor = anchor::kTopRight, .at = {-26, -26}, .size = Vec2(52)})
                    .GetObject();
  item.select->Hide();
  AddPriceTag(item, face, ware.price);
  if (ware.price != kAsGift) return;
  // The tab has room for one gift: a second on the same shelf would take the first one's place
  // here.
  tab.RewardedButton = tile.button;
  tab.RewardedLocked = tile.lock;
  tile.button->interactable = false;
  tile.lock->Show();
  // A small padlock, so that the gift can be seen and wished for.
  tile.lock->Get<Image>().color.a = 0.5f;
  tile.lock->FindChild("icon")->Get<UiRect>().SetPlace({.anchor = anchor::kTopLeft, .at = {50, -52}, .size = Vec2(76)});
}

}  // namespace

ShopSheet AddShopSheet(Object& parent, const SheetLook& look, std::vector<Tab> tabs, const Action& back) {
  constexpr float kRadius = 64;
  Object& screen = AddScreen(parent, look.title);
  Object& sheet = AddElement(screen, "sheet", AtBottom(0, look.height / 2, {1080, look.height}));
  // The paper is 64 taller than the sheet and sits 32 lower, so the top edges meet while the
  // rounded bottom corners fall below the sheet.
  AddImage(sheet, "paper", style::Card(kRadius, look.hue.top),
           {.at = {0, -kRadius / 2}, .size = {12, kRadius}, .stretch = {1, 1}})
      .blocksPointer = true;
  AddRibbon(sheet, look.title, AtTop(0, 0, {520, 112}), look.hue);
  AddRoundButton(sheet, "Back", icon::Left(), hue::kRed, AtTop(-450, 0, Vec2(124)), back);
  for (Tab& tab : tabs) {
    // The page is 200 shorter than the sheet and sits 100 lower, so it begins under the tab bar
    // and ends at the sheet's bottom edge.
    tab.page = AddElement(sheet, tab.label + " page",
                          {.at = {0, -kTabsHeight / 2}, .size = {0, -kTabsHeight}, .stretch = {1, 1}});
  }
  return {screen, AddTabs(sheet, tabs, AtTop(0, 136, {996, 96}), look.hue)};
}

void AddShopScreen(const Frame& frame, Shop& shop, std::string title, const Hue& hue,
                   const std::array<Shelf, Shop::kTabCount>& shelves) {
  std::vector<Tab> tabs;
  tabs.reserve(shelves.size());
  for (const Shelf& shelf : shelves) tabs.push_back({.label = shelf.label, .onChosen = shelf.open});
  const ShopSheet sheet = AddShopSheet(frame.Root(), {std::move(title), hue, kShopHeight}, std::move(tabs),
                                       Call(frame.flow, &LevelManager::OpenSaveLevel));
  // One index serves the shop, the bar and the shelves, so the shelves must come in the order of
  // the shop's tabs.
  for (int index = 0; index < Shop::kTabCount; ++index) {
    ShopTab& tab = shop.tabs[index];
    tab.Part = sheet.bar.tabs[index].page;
    tab.PartSelect = sheet.bar.tabs[index].lit;
    for (const Ware& ware : shelves[index].wares) AddWare(tab, ware, hue);
  }

  ParticleSystem& confetti = AddUiEffect(sheet.screen, effect::Confetti().OnRequest(), AtBottom(0, kShopHeight + 80));
  // Puts the confetti before the sheet among the screen's children.
  confetti.GetObject().SetSiblingIndex(0);
  shop.bought.Add(confetti, [&confetti] {
    confetti.Play();
    Mixer().PlayOneShot(sfx::Purchase());
  });
  shop.refused.Add(shop, [] { Mixer().PlayOneShot(sfx::Refuse()); });
}

void AddShopButtons(const Day& day) {
  AddMenuButton(day, MenuSlot::SkinShop, "Boutique", Emoji{"👑"}, hue::kPurple,
                Call(day.flow, &LevelManager::OpenSkinLevel));
  AddMenuButton(day, MenuSlot::HallShop, "Hall", Emoji{"💒"}, hue::kTeal, Call(day.flow, &LevelManager::OpenShopLevel));
}

}  // namespace vow
