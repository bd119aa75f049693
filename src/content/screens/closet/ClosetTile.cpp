/*
 * Links closet items to the tiles that show them, and makes the portraits on those tiles.
 * AddClosetTile gives the item references to the choose, buy and video parts of the tile's strip.
 * Press later reads which of these is shown to decide what a tap does, so what the player sees and
 * what happens can't differ. Menu items and date items both pass through here, with extra links
 * for the menu kind.
 */
#include "content/screens/closet/ClosetTile.h"

#include "content/cast/Cast.h"
#include "content/cast/Wardrobe.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/audio/AudioMixer.h"
#include "game/wardrobe/closet/ClosetItem.h"

namespace vow {
namespace {

constexpr float kStripLettering = 38;

void Press(ClosetItem& item) {
  if (item.selectBTN->IsShown()) {
    item.SelectBTN();
  } else if (item.rvBTN->IsShown()) {
    item.RvBTN();
  } else if (item.buyBTN->IsShown()) {
    item.BuyBTN();
    // BuyBTN returns nothing to go by here, so isSold is read afterwards: sold means the purchase
    // went through, and otherwise the refusal sounds.
    Mixer().PlayOneShot(item.isSold ? sfx::Purchase() : sfx::Refuse());
  }
}

Place AtStripsEnd(float side, float size) {
  // A side of -1 gives an anchor of 0 and an offset of 36, and a side of 1 gives an anchor of 1
  // and an offset of -36, so both icons sit 36 inside the strip's end.
  return {.anchor = {0.5f + side / 2, 0.5f}, .at = {-side * 36, 0}, .size = Vec2(size)};
}

}  // namespace

Picture HairPortrait(Object& owner, int index) {
  Person sitter = cast::Heroine();
  sitter.hair = At(cast::Hairdos(), index).hair;
  sitter.accessories.clear();
  return PortraitOf(owner, sitter, Framing::Face);
}

Picture DressPortrait(Object& owner, int index) {
  const cast::Costume& costume = At(cast::Costumes(), index);
  Person sitter = cast::Heroine();
  sitter.outfit = costume.outfit;
  sitter.accessories = costume.extras;
  Picture picture = PortraitOf(owner, sitter, Framing::Outfit);
  const auto mark = [&](const char* emoji) {
    // Lays the emoji over a corner of the portrait, in a square of 0.32 of its width.
    picture.coats.push_back({.source = Emoji{emoji}, .part = {{0.68f, 0.05f}, {1, 0.37f}}});
  };
  if (index == cast::kGuitarCostume) mark("🎸");
  if (index == cast::kHarpCostume) mark("🎶");
  return picture;
}

Image& AddClosetTile(Grid& grid, ClosetItem& item, const Picture& portrait) {
  const std::string& name = item.GetObject().name;
  const Hue& forSale = item.isRv ? hue::kBlue : hue::kGold;
  const Tile tile = AddTile(grid.Content(), name, {portrait, "Choose"}, grid.NextCell(), [&] { Press(item); });
  tile.picture->GetObject().Get<UiRect>().SetPlace(AtBottom(0, 163, Vec2(188)));
  AddTitle(tile.background->GetObject(), name, AtTop(0, 30, {190, 42}), 30);
  // Null for date items, which then skip the links that only menu items have.
  auto* menu = dynamic_cast<MenuClosetItem*>(&item);
  if (menu) {
    menu->bgIMG = tile.background;
    menu->bgBotIMG = tile.strip;
    // The tile's plain look is stored before the for-sale colours replace it below, so the item
    // can go back to it.
    menu->bg = tile.background->picture;
    menu->bgBot = tile.strip->picture;
    menu->brokeColor = 0xFFB0B0;
  }
  // A date tile keeps the look of its kind.
  if (!item.isSold) {
    tile.background->picture = style::TileBack(forSale);
    tile.strip->picture = style::Chip(forSale);
  }

  Object& strip = tile.strip->GetObject();
  item.selectBTN = tile.caption->GetObject();

  item.buyBTN = AddElement(strip, "buy");
  AddImage(*item.buyBTN, "coin", Emoji{"🪙"}, AtStripsEnd(-1, 46));
  item.priceTxt = AddTitle(*item.buyBTN, "", Filling({56, 0}), kStripLettering, hue::kGold);
  if (menu) {
    menu->rvIcon =
        AddImage(*item.buyBTN, "earn", style::Outlined(icon::Video(), hue::kGold.outline), AtStripsEnd(1, 38))
            .GetObject();
  }

  item.rvBTN = AddElement(strip, "video");
  AddImage(*item.rvBTN, "icon", style::Outlined(icon::Video(), hue::kBlue.outline), AtStripsEnd(-1, 44));
  AddTitle(*item.rvBTN, "Watch", AtCentre(28, 0, {120, 52}), 34, hue::kBlue);

  item.currentICN = tile.selected;
  // Takes the strip's own place, so that on a chosen item it covers the strip exactly.
  Object& chosen =
      AddImage(*tile.selected, "strip", style::Chip(hue::kGreen), strip.Get<UiRect>().GetPlace()).GetObject();
  AddTitle(chosen, "Chosen", Filling(), kStripLettering, hue::kGreen);
  return *tile.picture;
}

}  // namespace vow
