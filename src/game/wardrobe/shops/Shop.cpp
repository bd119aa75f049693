/*
 * Does the buying and selecting for three tabs, each reaching its part of the save through the
 * member pointers in rules_. A press arrives in SelectBuy, which selects an owned item, takes
 * money or asks for a video; a payment ends in Grant. An item asked for by video waits in pending
 * until Earned runs for its tab.
 */
#include "game/wardrobe/shops/Shop.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "game/core/flow/SaveManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/services/Rewarded.h"
#include "game/wardrobe/shops/Customize.h"

namespace vow {

void Shop::OpenShop() {
  SaveManager& save = *SaveManager::instance;
  // The first item of each tab is marked as owned before the loop reads ownership, so its buyUI is
  // hidden like that of a bought one.
  for (int tab = 0; tab < kTabCount; ++tab) {
    (save.*rules_[tab].setOwned)(0);
    for (int num = 0; num < std::ssize(tabs[tab].items); ++num) {
      const ShopItem& item = tabs[tab].items[num];
      if (item.priceText) item.priceText->text = std::to_string(item.price);
      if (Ownership(tab, num) == 1) Purchase(tab, num);
    }
    Select(tab, (save.*rules_[tab].getSelected)());
  }
}

void Shop::SelectPart(int tab) {
  for (int each = 0; each < kTabCount; ++each) {
    tabs[each].PartSelect->SetActive(each == tab);
    tabs[each].Part->SetActive(each == tab);
    if (tabs[each].Cam) tabs[each].Cam->SetActive(each == tab);
  }
}

void Shop::SelectBuy(int tab, int num) {
  const ShopItem& item = At(tabs[tab].items, num);
  if (Ownership(tab, num) == 1) return Select(tab, num);
  // A saved value other than 0 or 1 makes the press do nothing.
  if (Ownership(tab, num) != 0) return;
  if (item.RV) return RequestVideo(tab, num);
  if (MoneyManager::instance->Purchase(item.price)) {
    Grant(tab, num);
  } else {
    refused();
  }
}

// Doesn't check that num is owned; that is up to the caller.
void Shop::Select(int tab, int num) {
  for (int each = 0; each < std::ssize(tabs[tab].items); ++each) {
    const ShopItem& item = tabs[tab].items[each];
    item.selectUI->SetActive(each == num);
    item.select->SetActive(each != num && Ownership(tab, each) == 1);
  }
  // Tabs count from 0 and item types from 1, so tab 2 is type 3.
  customize->SetSelectedItem(tab + 1, num);
  ((*SaveManager::instance).*rules_[tab].setSelected)(num);
}

void Shop::Purchase(int tab, int num) {
  At(tabs[tab].items, num).buyUI->Hide();
  ((*SaveManager::instance).*rules_[tab].setOwned)(num);
}

void Shop::RequestVideo(int tab, int num) {
  const TabRules& rules = rules_[tab];
  const std::string event = ItemKey(rules.event, num);
  // Each tab's Earned is joined for as long as the shop is open.
  const RewardedVideo video{.placement = rules.placement ? rules.placement : event,
                            .event = event,
                            .reports = VideoReports::ShowAttributionEvent};
  if (RequestReward({.video = video})) pending.Ask({tab, num});
}

void Shop::Earned(int tab) {
  // Handlers for all three tabs hear the same completion, and the tab test lets just the matching
  // one take the item.
  if (const auto item = pending.TakeIf([tab](const Item& asked) { return asked.tab == tab; })) {
    Grant(item->tab, item->num);
  }
}

void Shop::Grant(int tab, int num) {
  Purchase(tab, num);
  Select(tab, num);
  bought();
}

// Call it only for a tab whose rules have a giftKey. The gift becomes owned but isn't selected.
void Shop::Rewarded(int tab) {
  if (Prefs().GetInt(rules_[tab].giftKey) != 1) return;
  tabs[tab].RewardedButton->interactable = true;
  tabs[tab].RewardedLocked->Hide();
  Purchase(tab, kGiftItem);
}

int Shop::Ownership(int tab, int num) const { return ((*SaveManager::instance).*rules_[tab].getOwned)(num); }

}  // namespace vow
