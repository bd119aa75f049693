#pragma once

#include "content/screens/Day.h"

namespace vow {

/// The places for the start screen's buttons: a column on each side, and a row along the bottom.
enum class MenuSlot { Chapters, Minigames, Gifts, FreeMoney, Closet, Pets, SkinShop, HallShop, Upgrades, DateApp };

Button& AddPlayButton(Object& startScreen);
/// The meters and every menu.
void FillStartScreen(const Day& day);
/// A button that is named after its caption.
Button& AddMenuButton(const Day& day, MenuSlot slot, const std::string& caption, const Picture& icon, const Hue& hue,
                      Action onClick);

}  // namespace vow
