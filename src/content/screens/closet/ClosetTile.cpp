#include "content/screens/closet/ClosetTile.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/audio/AudioMixer.h"
#include "game/wardrobe/closet/ClosetItem.h"

namespace vow {
namespace {

constexpr float kStripLettering = 38;

void Press(MenuClosetItem& item) {
  if (item.selectBTN->IsShown()) {
    item.SelectBTN();
  } else if (item.rvBTN->IsShown()) {
    item.RvBTN();
  } else if (item.buyBTN->IsShown()) {
    item.BuyBTN();
    Mixer().PlayOneShot(item.isSold ? sfx::Purchase() : sfx::Refuse());
  }
}

Place AtStripsEnd(float side, float size) {
  return {.anchor = {0.5f + side / 2, 0.5f}, .at = {-side * 36, 0}, .size = Vec2(size)};
}

}  // namespace

void AddClosetTile(Grid& grid, MenuClosetItem& item, const Picture& portrait) {
  const std::string& name = item.GetObject().name;
  const Hue& forSale = item.isRv ? hue::kBlue : hue::kGold;
  const Tile tile = AddTile(grid.Content(), name, {portrait, "Choose"}, grid.NextCell(), [&] { Press(item); });
  tile.picture->GetObject().Get<UiRect>().SetPlace(AtBottom(0, 163, Vec2(188)));
  AddTitle(tile.background->GetObject(), name, AtTop(0, 30, {190, 42}), 30);
  item.bgIMG = tile.background;
  item.bgBotIMG = tile.strip;
  item.bg = tile.background->picture;
  item.bgBot = tile.strip->picture;
  if (!item.isSold) {
    tile.background->picture = style::TileBack(forSale);
    tile.strip->picture = style::Chip(forSale);
  }
  item.brokeColor = 0xFFB0B0;

  Object& strip = tile.strip->GetObject();
  item.selectBTN = tile.caption->GetObject();

  item.buyBTN = AddElement(strip, "buy");
  AddImage(*item.buyBTN, "coin", Emoji{"🪙"}, AtStripsEnd(-1, 46));
  item.priceTxt = AddTitle(*item.buyBTN, "", Filling({56, 0}), kStripLettering, hue::kGold);
  item.rvIcon = AddImage(*item.buyBTN, "earn", style::Outlined(icon::Video(), hue::kGold.outline), AtStripsEnd(1, 38))
                    .GetObject();

  item.rvBTN = AddElement(strip, "video");
  AddImage(*item.rvBTN, "icon", style::Outlined(icon::Video(), hue::kBlue.outline), AtStripsEnd(-1, 44));
  AddTitle(*item.rvBTN, "Watch", AtCentre(28, 0, {120, 52}), 34, hue::kBlue);

  item.currentICN = tile.selected;
  Object& chosen =
      AddImage(*tile.selected, "strip", style::Chip(hue::kGreen), strip.Get<UiRect>().GetPlace()).GetObject();
  AddTitle(chosen, "Chosen", Filling(), kStripLettering, hue::kGreen);
}

}  // namespace vow
