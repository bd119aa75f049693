/*
 * Takes a closet tile from locked to owned to worn. LoadButtons reads the saved state, each update
 * turns it into visible buttons, and a purchase, a ticket or a finished video ends in Grant, which
 * saves the ownership and selects the item. Subclasses supply the list to deselect and the
 * appearances to reload.
 */
#include "game/wardrobe/closet/ClosetItem.h"

#include <utility>

#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/money/MoneyManager.h"
#include "game/services/Rewarded.h"

namespace vow {

void ClosetItem::LoadButtons() {
  ReadSwitch(keys_.Sold(closetType, index), isSold);
  // With nothing saved, the read above clears isSold, so ownership from the start is added after
  // it.
  isSold |= IsOwnedFromStart();
  // A new player wears the first item without ever having selected it.
  ReadSwitch(keys_.Selected(closetType, index), isSelected, index == keys_.ChosenIndex(closetType));
}

void ClosetItem::OnUpdate() {
  BTNController();
  Display();
}

void ClosetItem::BTNController() {
  isSold |= IsOwnedFromStart();
  if (isSold) LookOwned();
  buyBTN->SetActive(!isSold && !isRv);
  rvBTN->SetActive(!isSold && isRv);
  currentICN->SetActive(isSold && isSelected);
  selectBTN->SetActive(isSold && !isSelected);
}

void ClosetItem::BuyBTN() {
  if (!MoneyManager::instance->Purchase(price)) return OfferMoney();
  Grant();
}

void ClosetItem::Grant() {
  isSold = true;
  Prefs().SetInt(keys_.Sold(closetType, index), 1);
  SelectBTN();
}

void ClosetItem::SelectBTN() {
  // Saved before ReloadAppearances, since the appearances read their index back from this key.
  Prefs().SetInt(keys_.Chosen(closetType), index);
  DeselectAll();
  ReloadAppearances();
  // Set after DeselectAll, which clears this item too when the holder lists it.
  isSelected = true;
  Prefs().SetInt(keys_.Selected(closetType, index), 1);
}

void ClosetItem::Deselect(ClosetItem& item) const {
  item.isSelected = false;
  Prefs().SetInt(keys_.Selected(closetType, item.index), 0);
}

void MenuClosetItem::LookOwned() {
  // Each update of an owned tile comes here; the exchange lets only the first set the pictures.
  if (KeepsBackground() || std::exchange(looksOwned_, true)) return;
  bgIMG->picture = bg;
  bgBotIMG->picture = bgBot;
}

void MenuClosetItem::Display() {
  const bool broke = MoneyManager::instance->playerMoney < price;
  priceTxt->text = std::to_string(price);
  priceTxt->color = broke ? brokeColor : kWhite;
  rvIcon->SetActive(broke);
}

void MenuClosetItem::RvBTN() {
  const bool shown =
      RequestReward(*this, &MenuClosetItem::OnRewardedVideoCompleted,
                    {.video = {.placement = std::string("RV_") + shop_, .event = shop_, .resumeTime = true},
                     .grant = Grant::OnCompletionJoinedAfterShow,
                     .ticket = TicketOffer{Call(*this, &MenuClosetItem::RvBTN), Call(*this, &MenuClosetItem::Grant)}});
  // Asked after the show, when VideosShown already counts this video. An opened ticket popup
  // returns false and marks nothing.
  if (shown) pending_.Ask();
}

void MenuClosetItem::OnRewardedVideoCompleted() {
  AdManager::RewardedVideoCompleted.Remove(*this, &MenuClosetItem::OnRewardedVideoCompleted);
  // When its own video was closed early, the next one to end was watched for something else.
  if (pending_.Take()) Grant();
}

}  // namespace vow
