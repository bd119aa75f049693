/*
 * Visits the closet and the pet shop as a player would and checks the money, the saved values and
 * what the figures wear. A visitor begins on a day's start screen with chosen savings, picks tiles
 * by name and pays with money, a ticket or a video. The figure on the fitting stage and separately
 * built heroines are then compared with the choice. Several tests restart the game or build a new
 * figure, so that what was saved is checked as well as what is on screen.
 */
#include <gmock/gmock.h>

#include "content/cast/Heroine.h"
#include "content/cast/Wardrobe.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/core/flow/GameManager.h"
#include "game/core/money/MoneyManager.h"
#include "game/core/money/TicketManager.h"
#include "game/wardrobe/closet/Appearances.h"
#include "walkthroughs/Playthrough.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 9;

/// A player on a day's start screen.
class ClosetVisitor : public SavedDay {
 public:
  // Waits for the start screen, so that a test can tap its buttons straight away.
  explicit ClosetVisitor(SavedValues save, int day = kDay) : SavedDay(day, std::move(save)) { ReachStartScreen(*this); }

  void Arrive(int day) {
    WaitForScene(day);
    ReachStartScreen(*this);
  }
  // Scrolls first, because a tile may lie outside the visible part of the list. The short wait
  // lets the choice take effect before it is checked.
  void Pick(const std::string& item) {
    WaitFor("tiles");
    ScrollTo("tiles/" + item);
    Tap("tiles/" + item);
    Wait(0.1f);
  }
  bool HasChosen(const std::string& item) const { return Sees("tiles/" + item + "/selected"); }
};

int Money() { return MoneyManager::instance->playerMoney; }

// Gives the positions of the shown objects. One position means that exactly one option is worn,
// and an empty list means none.
std::vector<int> Shown(const Objects& objects) {
  std::vector<int> shown;
  for (int index = 0; index < int(objects.size()); ++index) {
    if (objects[index]->IsShown()) shown.push_back(index);
  }
  return shown;
}

template <class Appearance = MainCharacterAppearance>
Appearance& OnStage() {
  // Looks under the stage, so that a heroine standing in the level is not taken for the one being
  // dressed.
  return *FindAllNamed("fitting stage").at(0)->FindInChildren<Appearance>();
}

/// As any level would build her.
MainCharacterAppearance& AnotherHeroine() {
  return BuildHeroine(TheEngine().ActiveScene().Root()).root->Get<MainCharacterAppearance>();
}

TEST(Closet, WhatIsBoughtIsWornAtOnceAndOnTheNextDayAfterARestart) {
  ClosetVisitor game({{"PlayerMoney", 220}});
  // Built before the closet opens, so the purchase has to reach a figure that is already there.
  const MainCharacterAppearance& inLevel = AnotherHeroine();
  game.Tap("Closet");
  game.Wait(0.5f);
  EXPECT_TRUE(game.HasChosen("Officiant"));
  game.Pick("Tea Party");
  game.Tap("tabs/Hair");
  game.Pick("Sunny Tail");
  game.Tap("Glasses off");
  game.Wait(0.1f);
  // 220 pays for the dress at 120 and the hair at 100.
  EXPECT_EQ(Money(), 0);
  EXPECT_FALSE(game.HasChosen("Plum Bob"));
  EXPECT_THAT(Shown(inLevel.dress), ElementsAre(1));
  EXPECT_THAT(Shown(OnStage().hair), ElementsAre(1));
  EXPECT_FALSE(OnStage().glasses->IsShown());

  game.Tap("Back");
  PressPlay(game);
  game.Tap("Skip");
  game.Tap("Skip day");
  PayByVideo(game);
  game.WaitForScene(kDay + 1);
  game.Wait(1);
  game.Relaunch();
  game.Arrive(kDay + 1);
  // A new figure after the restart can know the clothes from the save alone.
  const MainCharacterAppearance& nextDay = AnotherHeroine();
  EXPECT_THAT(Shown(nextDay.hair), ElementsAre(1));
  EXPECT_THAT(Shown(nextDay.dress), ElementsAre(1));
  EXPECT_FALSE(nextDay.glasses->IsShown());

  game.Tap("Closet");
  // Changes away and back. The money is spent, so the dress can return only if it still counts as
  // owned.
  game.Pick("Weekend");
  game.Pick("Tea Party");
  EXPECT_TRUE(game.HasChosen("Tea Party")) << "it is still owned";
}

TEST(Closet, TheLookPickedAtTheFirstWeddingIsTheClosetsOnlyChoice) {
  const auto& ways = AllWays();
  const auto way =
      std::find_if(ways.begin(), ways.end(), [](const Way& way) { return way.name == "follow the hints"; });
  // Stops here if the way is gone, since the lines below dereference it.
  ASSERT_NE(way, ways.end());
  Playthrough game({.save = SaveFor(*way)});
  ASSERT_EQ(PlayWay(*way, game).failure, "");
  const int dress = Prefs().GetInt("CharDress");
  EXPECT_EQ(cast::Costumes().at(dress).name, "Cosy");
  EXPECT_NE(Prefs().GetInt("CharHair"), 0);
  EXPECT_EQ(Prefs().GetInt("DressIsSelected" + std::to_string(dress)), 1);
  // Position 14 is the dress called Office, as a later test shows. Its mark must not be set beside
  // the picked one.
  EXPECT_EQ(Prefs().GetInt("DressIsSelected14"), 0);
}

TEST(Closet, ADoubleTapOnItsButtonBuysNothing) {
  ClosetVisitor game({{"PlayerMoney", 1000}});
  // The second tap may fall on whatever the closet has just opened. There is money enough to buy,
  // so a stray purchase would show.
  DoubleTap(game, game.Aim("Closet"));
  game.Wait(0.5f);
  EXPECT_EQ(Money(), 1000);
  EXPECT_FALSE(game.Sees("Close advert"));
  EXPECT_TRUE(game.HasChosen("Officiant"));
}

TEST(Closet, TooLittleMoneyOpensTheEarningScreenAndBuysNothing) {
  // One short of the dress's price of 120.
  ClosetVisitor game({{"PlayerMoney", 119}});
  game.Tap("Closet");
  game.Pick("Tea Party");
  game.Tap("earning screen/Close");
  EXPECT_EQ(Money(), 119);
  EXPECT_TRUE(game.HasChosen("Officiant"));
  EXPECT_EQ(Prefs().GetInt("DressIsSold1"), 0);
}

TEST(Closet, ATicketUnlocksAndCostsNoMoney) {
  ClosetVisitor game({{"PlayerMoney", 30}, {"Ticket", 2}});
  // Kept to check that leaving a closet hands the view back to the same camera.
  const Camera* daysCamera = Camera::TryMain();
  for (const auto& [closet, item] : {std::pair("Closet", "Ballerina"), std::pair("Pets", "Marmalade")}) {
    game.Tap(closet);
    game.Pick(item);
    PayByTicket(game);
    game.Wait(0.2f);
    EXPECT_TRUE(game.HasChosen(item));
    game.Tap("Back");
  }
  EXPECT_EQ(Money(), 30);
  // Each of the two closets took one ticket.
  EXPECT_EQ(TicketManager::instance->ticket, 0);
  EXPECT_EQ(Prefs().GetInt("PetActive"), 1);
  EXPECT_EQ(Camera::TryMain(), daysCamera);

  game.Tap("Pets");
  EXPECT_THAT(Shown(OnStage<Pet_MainCharacterAppearance>().hair), ElementsAre(2));
  game.Pick("No pet");
  EXPECT_EQ(Prefs().GetInt("PetActive"), 0);
}

TEST(Closet, AVideoUnlocksOnlyItsOwnItemAndOnlyAtItsEnd) {
  ClosetVisitor game({});
  game.Tap("Closet");
  game.Pick("Ballerina");
  // The unfinished video leaves Ballerina pending. The finished one that follows must unlock
  // Mermaid, at position 6, and not Ballerina, at position 2.
  CloseVideoEarly(game);
  game.Wait(2);
  EXPECT_TRUE(game.HasChosen("Officiant"));

  game.Pick("Mermaid");
  PayByVideo(game);
  game.Wait(0.2f);
  EXPECT_TRUE(game.HasChosen("Mermaid"));
  EXPECT_EQ(Prefs().GetInt("DressIsSold6"), 1);
  EXPECT_EQ(Prefs().GetInt("DressIsSold2"), 0);
}

TEST(Closet, AnIndexOutsideItsListShowsNothingAndHarmsNothingElse) {
  // The dress and the pet lie beyond their lists, while the hair is valid and must still be shown.
  ClosetVisitor game({{"CharHair", 4}, {"CharDress", 99}, {"Pet_CharHair", 7}});
  game.Tap("Closet");
  game.Wait(0.5f);
  EXPECT_THAT(Shown(OnStage().dress), IsEmpty());
  EXPECT_THAT(Shown(OnStage().hair), ElementsAre(4));
  EXPECT_THAT(Shown(OnStage<Pet_MainCharacterAppearance>().hair), IsEmpty());
  // Picking again must recover from the bad value.
  game.Pick("Office");
  EXPECT_THAT(Shown(OnStage().dress), ElementsAre(14));
}

TEST(Closet, CostumesBringTheirInstrumentsAndTunesOrHideTheGlasses) {
  ClosetVisitor game({{"PlayerMoney", 5000}});
  AnotherHeroine();  // Who is no musician, and must not cut the tunes off.
  const auto playing = [] {
    std::vector<std::string> names;
    for (const AudioSource* source : GameManager::instance->music->GetObject().FindAllInChildren<AudioSource>()) {
      if (source->IsPlaying()) names.push_back(source->GetObject().name);
    }
    return names;
  };
  // Positions in this list are 0 for the guitar, 1 for the harp and 2 for the glasses, so {0, 2}
  // means guitar and glasses.
  const auto extras = [] { return Shown({OnStage().guitarProp, OnStage().arpProp, OnStage().glasses}); };
  const struct {
    const char* costume;
    std::vector<int> extras;
    const char* tune;
  } cases[] = {{"Rock Star", {0, 2}, "guitar tune"}, {"Super Vow", {}, "music"}, {"Harp Angel", {1, 2}, "harp tune"}};

  game.Tap("Closet");
  for (const auto& wanted : cases) {
    game.Pick(wanted.costume);
    game.Wait(0.5f);
    EXPECT_EQ(extras(), wanted.extras) << wanted.costume;
    // Exactly one source may play, so the tune before it must have stopped.
    EXPECT_THAT(playing(), ElementsAre(wanted.tune));
  }
  game.Tap("Back");
  EXPECT_THAT(playing(), ElementsAre("music"));
}

TEST(Closet, IsLockedWithoutABadgeUntilItsDay) {
  // There is money enough for a purchase, so it is the day that holds the badge back.
  ClosetVisitor game({{"PlayerMoney", 500}}, 4);
  EXPECT_FALSE(game.CanTap("Closet"));
  EXPECT_FALSE(game.Sees("Closet/badge"));
}

TEST(Closet, ItsBadgeStaysWhileSomethingCanBeBought) {
  // The hair at 100 is already owned, which leaves the dress as what 120 can buy.
  ClosetVisitor game({{"PlayerMoney", 120}, {"HairIsSold1", 1}, {"SkinWarning", 1}});
  EXPECT_TRUE(game.Sees("Closet/badge"));
  game.Tap("Closet");
  game.Pick("Tea Party");
  game.Tap("Back");
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("Closet/badge"));

  // The same sum again, but now both are owned and nothing is left within reach.
  MoneyManager::instance->IncreaseMoney(120);
  game.Relaunch();
  game.Arrive(kDay);
  EXPECT_FALSE(game.Sees("Closet/badge")) << "what is owned counts before the closet has been opened";
}

TEST(Closet, TheHapticsSwitchHoldsAfterPlay) {
  ClosetVisitor game({});
  PressPlay(game);
  game.Tap("Settings");
  // The switch is named after its present state, so tapping "On" turns the vibration off.
  game.Tap("Vibration/On");
  game.Wait(0.1f);
  EXPECT_EQ(TheHaptics().outputLevel, 0);
  game.Tap("Vibration/Off");
  game.Wait(0.1f);
  EXPECT_EQ(TheHaptics().outputLevel, 1);
}

}  // namespace
}  // namespace vow
