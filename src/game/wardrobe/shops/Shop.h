#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/services/Rewarded.h"

namespace vow {

class Button;
class Customize;
class SaveManager;
class Text;

struct ShopItem {
  Ref<Object> selectUI;  ///< The marker of the selected item.
  Ref<Object> select;    ///< Shown while the item is owned but not selected; hidden at first.
  Ref<Object> buyUI;     ///< Hidden once it is owned.
  Ref<Text> priceText;   ///< Optional.
  int price = 0;
  bool RV = false;  ///< Unlocked by a video, not by money.
};

struct ShopTab {
  std::vector<ShopItem> items;
  Ref<Object> Part;        ///< The tab's panel.
  Ref<Object> PartSelect;  ///< Its marker.
  Ref<Object> Cam;         ///< Only in the hall shop.
  // Of the login gift's item, in a tab that has one.
  Ref<Button> RewardedButton;  ///< Not interactable at first.
  Ref<Object> RewardedLocked;
};

/// Three tabs of items, each owned from the start, for money, for a video or as a login gift.
class Shop : public Behaviour {
 public:
  static constexpr int kTabCount = 3;
  static constexpr int kGiftItem = 5;

  Ref<Customize> customize;
  std::array<ShopTab, kTabCount> tabs;
  Event<> bought;   ///< After an item has been paid for, by money or by video.
  Event<> refused;  ///< After a press on an item that costs more money than the player has.

  /// A tab and an item in it.
  struct Item {
    int tab = 0, num = 0;
  };
  PendingReward<Item> pending;  ///< The item that waits for a video's end.

 protected:
  /// How a tab is saved and reported.
  struct TabRules {
    int (SaveManager::*getSelected)() const;
    void (SaveManager::*setSelected)(int);
    int (SaveManager::*getOwned)(int) const;
    void (SaveManager::*setOwned)(int);
    const char* event;                ///< The item's index is added.
    const char* placement = nullptr;  ///< The same as the event unless given.
    const char* giftKey = nullptr;
  };

  explicit Shop(const std::array<TabRules, kTabCount>& rules) : rules_(rules) {}

  /// Brings the prices, what is owned and what is selected onto the screen.
  void OpenShop();
  void SelectPart(int tab);
  void SelectBuy(int tab, int num);
  void Select(int tab, int num);
  void Purchase(int tab, int num);
  void RequestVideo(int tab, int num);
  void Earned(int tab);
  void Rewarded(int tab);

 private:
  void Grant(int tab, int num);
  int Ownership(int tab, int num) const;

  std::array<TabRules, kTabCount> rules_;
};

}  // namespace vow
