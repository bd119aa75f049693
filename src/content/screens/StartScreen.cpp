/*
 * Builds the start screen's fixed parts and gives its menu buttons their places. A menu that wants
 * a button passes a slot to AddMenuButton, which turns it into a place through PlaceOf.
 * FillStartScreen adds the name plate and the two meters, and stores the meters' fills and percent
 * texts in day.game.
 */
#include "content/screens/StartScreen.h"

#include "game/core/flow/GameManager.h"
#include "game/core/intro/Names.h"

namespace vow {
namespace {

constexpr Vec2 kMenuButtonSize{156, 156};

// Relies on the order of MenuSlot: the comparisons and the arithmetic use its numbers, so a slot
// moved in the enum moves its button too.
Place PlaceOf(MenuSlot slot) {
  const int index = int(slot);
  // Under the minigames.
  if (slot == MenuSlot::DateApp) return {.anchor = anchor::kTopLeft, .at = {112, -930}, .size = kMenuButtonSize};
  // Centres the bottom row on SkinShop: Closet is two slots before it and lands at 208 * -2 =
  // -416, Upgrades two after it at 416.
  if (slot >= MenuSlot::Closet) return AtBottom(208 * float(index - int(MenuSlot::SkinShop)), 140, kMenuButtonSize);
  const bool left = slot <= MenuSlot::Minigames;
  // Even slots take the upper place and odd ones the lower: Gifts is 2, so its y is -490, and
  // FreeMoney is 3, so its y is -710.
  return {.anchor = left ? anchor::kTopLeft : anchor::kTopRight,
          .at = {left ? 112 : -112, -490 - 220 * float(index % 2)},
          .size = kMenuButtonSize};
}

std::pair<Ref<Image>, Ref<Text>> AddMeter(Object& screen, std::string name, float x, const Hue& hue, const char* emoji,
                                          const char* caption) {
  const Bar bar = AddBar(screen, std::move(name), AtTop(x, 300, {370, 60}), hue, Emoji{emoji});
  AddTitle(*bar.root, caption, AtCentre(-50, 0, {140, 56}), 36).align = anchor::kLeft;
  Text& percent = AddTitle(*bar.root, "", AtCentre(95, 0, {130, 56}), 38);
  percent.align = anchor::kRight;
  percent.minFontSize = 12;
  return {bar.fill, percent};
}

}  // namespace

Button& AddPlayButton(Object& startScreen) {
  // A shelf for the bottom row, which reaches past the screen's edges.
  AddImage(startScreen, "shelf", style::Glossy(hue::kPurple, 60, 70), AtBottom(0, 70, {1120, 390}));
  return AddButton(startScreen, {.label = "Play", .icon = icon::Play(), .throbs = true}, AtBottom(0, 410, {560, 200}));
}

void FillStartScreen(const Day& day) {
  Text& name = AddPlate(day.startScreen, "judge's name", "", AtTop(0, 186, {300, 70}), hue::kPink);
  name.minFontSize = 14;
  name.GetObject().Add<PlayerName>().text = name;
  std::tie(day.game.GoodFillMenu, day.game.goodPercentText) =
      AddMeter(day.startScreen, "good meter", -225, hue::kGold, "😇", "Good");
  std::tie(day.game.EvilFillMenu, day.game.evilPercentText) =
      AddMeter(day.startScreen, "evil meter", 260, hue::kRed, "😈", "Evil");
}

Button& AddMenuButton(const Day& day, MenuSlot slot, const std::string& caption, const Picture& icon, const Hue& hue,
                      Action onClick) {
  return AddSquareButton(day.startScreen, caption, icon, hue, PlaceOf(slot), std::move(onClick), caption);
}

}  // namespace vow
