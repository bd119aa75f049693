/*
 * Lays out a row of tiles with a confirm button and ties them to a PremiumPicker in both
 * directions. Presses call its Pick, with the tile's index, and its Confirm. In return it is given
 * the buttons, frames, badge and confirm object, so that it can work on them without knowing how
 * they were built.
 */
#include "content/kit/widgets/Picker.h"

#include "content/kit/widgets/Icons.h"
#include "content/kit/widgets/Motions.h"
#include "content/kit/widgets/Screens.h"
#include "game/core/shapes/PremiumPicker.h"

namespace vow {
namespace {

constexpr Vec2 kTile{270, 300};
constexpr float kPitch = 300;
constexpr float kTilesUp = 480;  ///< Their middle, above the bottom of the screen, clear of the confirm button.

/// A chip with a film camera in the tile's corner: this one costs a video.
Object& AddVideoBadge(const Tile& tile) {
  Object& badge = AddImage(tile.background->GetObject(), "video badge", style::Chip(hue::kPink),
                           {.anchor = anchor::kTopLeft, .at = {74, -54}, .size = {110, 74}})
                      .GetObject();
  AddImage(badge, "icon", icon::Video(), Filling({24, 14}));
  badge.Add<Throb>();
  return badge;
}

}  // namespace

Picker AddPicker(Object& screen, PremiumPicker& picker, const PickerLook& look) {
  Picker made;
  made.tray = AddElement(screen, look.name);
  Object& tray = *made.tray;
  // The lists are filled by appending, and a button's place in them is its option. Entries from an
  // earlier tray would shift them all.
  picker.buttons.clear();
  picker.frames.clear();
  // `look.options` and `made.tiles` hold three, so kOptions must not be greater. The row is
  // centred for three as well, with middles at x -300, 0 and 300 and gaps of 30 between tiles.
  for (int option = 0; option < PremiumPicker::kOptions; ++option) {
    const TileLook& tileLook = look.options[option];
    const Place place = AtBottom(kPitch * float(option - 1), kTilesUp, kTile);
    Tile tile = AddTile(tray, tileLook.caption, tileLook, place, Call(picker, &PremiumPicker::Pick, option));
    tile.root->Add<PopIn>();
    picker.buttons.emplace_back(tile.root);
    picker.frames.emplace_back(tile.selected);
    made.tiles[option] = tile;
  }
  // Needs the finished tiles, as the badge hangs on the premium tile's background.
  made.badge = AddVideoBadge(made.tiles[PremiumPicker::kPremium]);
  picker.rvIcon = made.badge;
  made.confirm = AddButton(tray, look.confirm, AtBottom(0, 160, {480, 170}), Call(picker, &PremiumPicker::Confirm));
  picker.confirmBTN = made.confirm->GetObject();
  made.confirm->GetObject().Hide();
  return made;
}

}  // namespace vow
