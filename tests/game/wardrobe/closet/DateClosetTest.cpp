/*
 * Checks how the date closet sells its dresses: for money, or for a video, with keys of its own
 * that leave the main wardrobe's alone. The fixture wires one closet, three items and two models,
 * then runs two frames. Each test presses an item's button and reads the saved keys, the item's
 * marks and the dresses on the models.
 */
#include "game/wardrobe/closet/Appearances.h"
#include "game/wardrobe/closet/Closets.h"
#include "game/wardrobe/dating/DateCloset.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// Three dresses, of which the last is the superhero's: one free, one for 150, one for a video. Two models wear them.
class DateCloset : public GameTest {
 protected:
  DateCloset() {
    // With a ticket in hand, the video test can show that no choice between ticket and video pops
    // up.
    Prefs().SetInt("Ticket", 1);
    OpenDay(7);
    for (Ref<Date_MainCharacterAppearance>& model : models) {
      model = Root().AddChild("model").Add<Date_MainCharacterAppearance>();
      for (int index = 0; index < 3; ++index) model->dress.emplace_back(AddHidden(Root()));
      // The costume is the same object as the third dress, not a fourth one, so wearing dress 2 is
      // what takes the glasses off.
      model->superheroCostume = model->dress[2];
      model->glasses = AddHidden(Root());
    }
    closet = Root().AddChild("closet").Add<Date_ClosetController>();
    AddDress().isFree = true;
    AddDress().price = 150;
    AddDress().isRv = true;
    Frames(2);
  }

  // The index is the number of items so far, so the order of the calls decides which dress on the
  // models an item stands for. The caller sets the price or flags on the returned item before any
  // frame runs.
  Date_ClosetItemController& AddDress() {
    auto& item = Root().AddChild("item").Add<Date_ClosetItemController>();
    item.index = int(closet->dress.size());
    item.closetType = ClosetType::dress;
    for (Ref<Object>* part : {&item.buyBTN, &item.rvBTN, &item.selectBTN, &item.currentICN, &item.watchAdPanel}) {
      *part = AddHidden(Root());
    }
    item.priceTxt = AddLabel(Root());
    item.mainCharacterAppearance = models;
    return *closet->dress.emplace_back(item);
  }

  Ref<Date_ClosetController> closet;
  std::vector<Ref<Date_MainCharacterAppearance>> models{2};
};

TEST_F(DateCloset, SellsForMoneyUnderItsOwnKeys) {
  Date_ClosetItemController& item = *closet->dress[1];
  EXPECT_EQ(item.priceTxt->text, "$150");
  EXPECT_EQ(closet->dress[0]->priceTxt->text, "$");
  item.BuyBTN();
  EXPECT_TRUE(item.watchAdPanel->IsShown());
  EXPECT_FALSE(item.isSold);

  MoneyManager::instance->playerMoney = 150;
  item.BuyBTN();
  Frames(1);
  // The default of -1 tells a saved balance of 0 from one that was never saved.
  EXPECT_EQ(Prefs().GetInt("PlayerMoney", -1), 0);
  for (const char* key : {"Date_DressIsSold1", "Date_DressIsSelected1", "Date_CharDress"}) {
    EXPECT_EQ(Prefs().GetInt(key), 1) << key;
  }
  EXPECT_FALSE(Prefs().HasKey("CharDress"));
  EXPECT_TRUE(item.currentICN->IsShown());
  EXPECT_TRUE(closet->dress[0]->selectBTN->IsShown());
  for (const auto& model : models) EXPECT_TRUE(model->dress[1]->IsShown());

  // The main key was never written, so loading from it puts dress 0 back on this model.
  models[0]->LoadFromMain();
  EXPECT_TRUE(models[0]->dress[0]->IsShown());
  EXPECT_FALSE(models[0]->dress[1]->IsShown());
}

TEST_F(DateCloset, AVideoTakesNoTicketAndUnlocksSoonAfterItIsShown) {
  Date_ClosetItemController& item = *closet->dress[2];
  EXPECT_TRUE(models[0]->glasses->IsShown());
  item.RvBTN();
  EXPECT_FALSE(PopupIsOpen());
  EXPECT_EQ(ads.shown.size(), 1U);
  EXPECT_FALSE(item.isSold);
  // The unlock comes a moment after the show and doesn't wait for the video to be finished.
  RunFor(0.2f);
  EXPECT_EQ(Prefs().GetInt("Date_DressIsSold2"), 1);
  EXPECT_FALSE(models[0]->glasses->IsShown());
}

}  // namespace
}  // namespace vow
