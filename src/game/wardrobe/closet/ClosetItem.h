#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Picture.h"
#include "game/services/Rewarded.h"
#include "game/wardrobe/closet/ClosetKeys.h"

namespace vow {

class Image;
class Text;

/// One tile of a closet: bought or unlocked once, and then selected at will. The closets differ in the hooks below.
class ClosetItem : public Behaviour {
 public:
  using ClosetType = vow::ClosetType;

  int index = 0;  ///< In its saved keys, and in the appearance's list.
  int price = 0;
  ClosetType closetType = ClosetType::hair;
  bool isRv = false;    ///< Unlocked by a video rather than bought.
  bool isFree = false;  ///< Owned from the start.
  Ref<Object> buyBTN, rvBTN, selectBTN;
  Ref<Object> currentICN;  ///< Marks the item that is worn.
  Ref<Text> priceTxt;

  bool isSold = false;
  bool isSelected = false;

  void LoadButtons();
  void BTNController();
  virtual void Display() = 0;

  void BuyBTN();
  virtual void RvBTN() = 0;
  /// Does not ask whether the item is owned: its button shows only if it is.
  void SelectBTN();
  /// Makes it owned, and selects it.
  void Grant();

 protected:
  explicit ClosetItem(ClosetKeys keys) : keys_(keys) {}

  template <class Item>
  void Deselect(const std::vector<Ref<Item>>& items) const {
    for (const Ref<Item>& item : items) Deselect(*item);
  }

 private:
  virtual bool IsOwnedFromStart() const { return isFree; }
  virtual void LookOwned() {}
  virtual void OfferMoney() = 0;
  /// Deselects the holder's items of this one's type.
  virtual void DeselectAll() const = 0;
  virtual void ReloadAppearances() const = 0;

  void OnEnable() override { LoadButtons(); }
  void OnUpdate() override;
  void Deselect(ClosetItem& item) const;

  ClosetKeys keys_;
};

/// An item of the start screen's closets, where a ticket will do for a video, and a video counts only once it is over.
class MenuClosetItem : public ClosetItem {
 public:
  Color brokeColor;       ///< Of a price that the player cannot pay.
  Ref<Object> rvIcon;     ///< Shown with such a price.
  Ref<Object> earnMoney;  ///< The panel that a press on it opens.
  Picture bg, bgBot;      ///< The owned look, for the two images below.
  Ref<Image> bgIMG, bgBotIMG;

  void Display() override;
  void RvBTN() override;
  void OnRewardedVideoCompleted();

 protected:
  /// `shop` names the item's videos in the reports.
  MenuClosetItem(ClosetKeys keys, const char* shop) : ClosetItem(keys), shop_(shop) {}

 private:
  virtual bool KeepsBackground() const = 0;

  void LookOwned() override;
  void OfferMoney() override { earnMoney->Show(); }

  const char* shop_;
  bool looksOwned_ = false;
  PendingReward<> pending_;
};

}  // namespace vow
