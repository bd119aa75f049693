#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/screens/Day.h"
#include "game/wardrobe/shops/Shop.h"

namespace vow {

struct SheetLook {
  std::string title;
  Hue hue;
  float height;
};

struct ShopSheet {
  Object& screen;  ///< Named after the title.
  TabBar& bar;     ///< Each of its tabs has an empty page.
};

/// A card along the bottom of the screen, with tabs and a button named "Back". The preview stays in sight above it.
ShopSheet AddShopSheet(Object& parent, const SheetLook& look, std::vector<Tab> tabs, const Action& back);

/// In place of a price.
inline constexpr int kForVideo = -1;
inline constexpr int kAsGift = -2;

struct Ware {
  std::string name;
  Picture picture;
  int price = 0;
  Action choose;
};

struct Shelf {
  std::string label;
  Action open;
  std::vector<Ware> wares;
};

/// Puts a shop on the screen, with the way back to the day, and fills in its tabs.
void AddShopScreen(const Frame& frame, Shop& shop, std::string title, const Hue& hue,
                   const std::array<Shelf, Shop::kTabCount>& shelves);

/// Seconds that the camera takes from one tab's shot to the next.
inline constexpr float kShopBlendTime = 0.9f;

/// The start screen's buttons for the two shops.
void AddShopButtons(const Day& day);

}  // namespace vow
