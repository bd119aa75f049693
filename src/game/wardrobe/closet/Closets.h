#pragma once

#include "game/wardrobe/closet/ClosetItem.h"

// The three closets: for each, its item and the holder that lists them. A scene has at most one holder of a kind.
// The date closet's holder is with the dating mode.
namespace vow {

class ClosetController;
class Date_MainCharacterAppearance;

/// A hair style or a dress of the heroine. Those at positions 14 to 18 of the holder's lists are hers from the start.
class ClosetItemController : public MenuClosetItem {
 public:
  ClosetItemController() : MenuClosetItem(kHeroineCloset, "MapShop") {}

  bool dontChangeBG = false;
  Ref<ClosetController> closetController;  ///< Found at the start, unless set.

 private:
  void OnStart() override;
  bool IsOwnedFromStart() const override;
  bool KeepsBackground() const override { return dontChangeBG; }
  void DeselectAll() const override;
  void ReloadAppearances() const override;
};

class ClosetController : public Behaviour {
 public:
  std::vector<Ref<ClosetItemController>> hair, dress;
  Ref<Object> hairPanel, dressPanel;
  Ref<Object> glassesOpen, glassesClose;  ///< The buttons that put the glasses on, and take them off.

  void OpenHairPanel();
  void OpenDressPanel();
  void Glasses(int open);

 private:
  void OnUpdate() override;
};

/// A pet, which counts as hair.
class Pet_ClosetItemController : public MenuClosetItem {
 public:
  Pet_ClosetItemController() : MenuClosetItem(kPetCloset, "PetShop") {}

 private:
  bool KeepsBackground() const override { return isFree; }
  void DeselectAll() const override;
  void ReloadAppearances() const override;
};

class Pet_ClosetController : public Behaviour {
 public:
  std::vector<Ref<Pet_ClosetItemController>> hair;
  std::vector<Ref<ClosetItemController>> dress;
};

/// A hair style or a dress for a date. Its video takes no ticket, and counts as soon as it is shown.
class Date_ClosetItemController : public ClosetItem {
 public:
  Date_ClosetItemController() : ClosetItem(kDateCloset) {}

  Ref<Object> watchAdPanel;  ///< Opens for a price that the player cannot pay.
  std::vector<Ref<Date_MainCharacterAppearance>> mainCharacterAppearance;

  void Display() override;
  void RvBTN() override;
  Routine Upgrade();

 private:
  void OnStart() override { LoadButtons(); }
  void OfferMoney() override { watchAdPanel->Show(); }
  void DeselectAll() const override;
  void ReloadAppearances() const override;
};

}  // namespace vow
