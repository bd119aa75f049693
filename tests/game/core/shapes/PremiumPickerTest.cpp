#include "game/core/shapes/PremiumPicker.h"
#include "support/GameTest.h"

namespace vow {
namespace {

struct LookPicker : PremiumPicker {
  std::vector<int> looks;
  int confirms = 0;

  void Apply(int option) override { looks.push_back(option); }
  void Confirmed() override { ++confirms; }
};

class PremiumPickerTest : public GameTest {
 protected:
  LookPicker& OpenPicker(bool offersTicket) {
    OpenDay(3);
    Object& root = Root().AddChild("picker");
    auto& picker = root.Add<LookPicker>();
    // The picker finds buttons and frames by option number, so both lists are filled in the same
    // order and to the same length.
    for (int option = 0; option < PremiumPicker::kOptions; ++option) {
      picker.buttons.emplace_back(root.AddChild("button"));
      picker.frames.emplace_back(AddHidden(*picker.buttons.back()));
    }
    picker.confirmBTN = AddHidden(root);
    picker.rvIcon = root.AddChild("badge");
    picker.video = {.placement = "Test", .event = "test_select"};
    picker.offersTicket = offersTicket;
    Frames(2);
    return picker;
  }

  // The frame before lets the requested video come up, and the second after it lets the reward
  // take effect before a test looks.
  void FinishVideo() {
    Frames(1);
    ads.FinishVideo();
    RunFor(1);
  }
};

TEST_F(PremiumPickerTest, TheFirstPickShowsTheConfirmAndTheConfirmIsTakenOnce) {
  LookPicker& picker = OpenPicker(false);
  EXPECT_FALSE(picker.confirmBTN->IsShown());
  picker.Pick(1);
  EXPECT_TRUE(picker.confirmBTN->IsShown() && picker.frames[1]->IsShown());
  picker.Pick(0);
  EXPECT_TRUE(picker.frames[0]->IsShown() && !picker.frames[1]->IsShown());
  picker.Confirm();
  picker.Confirm();
  EXPECT_EQ(picker.confirms, 1);
  EXPECT_FALSE(picker.confirmBTN->IsShown() || picker.buttons[0]->IsShown());
  // After the confirm a pick is ignored, so the looks remain 1 and 0.
  picker.Pick(1);
  EXPECT_EQ(picker.looks, (std::vector<int>{1, 0}));
}

TEST_F(PremiumPickerTest, ThePremiumLookWaitsForItsOwnVideoAndThenStaysFree) {
  LookPicker& picker = OpenPicker(false);
  picker.Pick(PremiumPicker::kPremium);
  EXPECT_TRUE(picker.looks.empty());
  FinishVideo();
  EXPECT_TRUE(picker.rvEarn);
  EXPECT_EQ(picker.looks, std::vector<int>{PremiumPicker::kPremium});
  EXPECT_FALSE(picker.rvIcon->IsShown());

  picker.Pick(0);
  // Compared with the count after the second premium pick, to show that the unlocked look asks for
  // no further video.
  const std::size_t shown = ads.shown.size();
  picker.Pick(PremiumPicker::kPremium);
  EXPECT_EQ(ads.shown.size(), shown);
  EXPECT_EQ(picker.looks.back(), PremiumPicker::kPremium);
  // A later video, for anything, brings nothing back.
  picker.Confirm();
  // Reports a completed video directly, with no pick waiting. The picker must not react by showing
  // its confirm again or applying a fourth look.
  AdManager::RewardedVideoCompleted();
  EXPECT_FALSE(picker.confirmBTN->IsShown());
  EXPECT_EQ(picker.looks.size(), 3u);
}

TEST_F(PremiumPickerTest, AVideoWatchedForSomethingElseUnlocksNothing) {
  LookPicker& picker = OpenPicker(false);
  picker.Pick(PremiumPicker::kPremium);
  // Closed early, so no reward; then one is watched to its end for money.
  Frames(1);
  // Closing the video has to drop the waiting pick. If it stayed, the reward for the money video
  // below would unlock the premium look.
  ads.Close(AdFormat::Rewarded);
  RunFor(1);
  PlayRewarded({.placement = "Money"});
  FinishVideo();
  EXPECT_FALSE(picker.rvEarn);
  EXPECT_TRUE(picker.looks.empty());
}

TEST_F(PremiumPickerTest, ATicketUnlocksItWhereOneIsOffered) {
  Prefs().SetInt("Ticket", 1);
  LookPicker& picker = OpenPicker(true);
  picker.Pick(PremiumPicker::kPremium);
  ASSERT_TRUE(PopupIsOpen());
  // The popup asks first, so no video may have started behind it.
  EXPECT_TRUE(ads.shown.empty());
  ChooseTicket();
  EXPECT_TRUE(picker.rvEarn);
  EXPECT_EQ(TicketManager::instance->ticket, 0);
  EXPECT_EQ(picker.looks, std::vector<int>{PremiumPicker::kPremium});
}

TEST_F(PremiumPickerTest, ThePopupsVideoButtonAsksForTheVideo) {
  Prefs().SetInt("Ticket", 1);
  LookPicker& picker = OpenPicker(true);
  picker.Pick(PremiumPicker::kPremium);
  ChooseVideo();
  FinishVideo();
  EXPECT_TRUE(picker.rvEarn);
  // Choosing the video leaves the ticket unspent.
  EXPECT_EQ(TicketManager::instance->ticket, 1);
}

}  // namespace
}  // namespace vow
