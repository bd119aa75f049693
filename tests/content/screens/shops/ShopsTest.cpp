/*
 * Plays the shops, the upgrade store and the personality quiz through the screen, as a player
 * would. A test seeds the saved preferences through `Shopper`, taps buttons by name, and then
 * compares what stands in the scene, what the labels read and what was saved. Where something must
 * last, the game is relaunched before the check, so that the result comes from the save and not
 * from memory. Saved indices count from 0, and `Showing` turns object names into the short lists
 * that the tests compare.
 */
#include <gmock/gmock.h>

#include "content/kit/sound/Sfx.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Behaviour.h"
#include "engine/storage/Preferences.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The player at a day's start screen.
class Shopper : public SavedDay {
 public:
  using SavedDay::SavedDay;

  void Open(std::string_view button) {
    ReachStartScreen(*this);
    Tap(button);
  }
  // The scene must be up before the start screen is sought. `day` is the day expected after the
  // relaunch, which may be later than the one the test began with.
  void Restart(int day) {
    Relaunch();
    WaitForScene(day);
    ReachStartScreen(*this);
  }
};

int Saved(std::string_view key) { return Prefs().GetInt(key); }

/// What follows `prefix` in the name of each active object that begins with it.
std::vector<std::string> Showing(std::string_view prefix, std::string_view under) {
  // An object whose parent also begins with the prefix is a part of that parent and is left out,
  // so a piece built from several like-named objects counts once. With the prefix "finery ", an
  // active "finery Bunny ears" gives "Bunny ears". The scene needs a child called `under`.
  std::vector<std::string> names;
  const Ref<Object> root = TheEngine().ActiveScene().Root().FindChild(under);
  root->Visit(Search::Active, [&](const Object& object) {
    const bool isPart = object.Parent() && object.Parent()->name.starts_with(prefix);
    if (object.name.starts_with(prefix) && !isPart) names.push_back(object.name.substr(prefix.size()));
  });
  return names;
}

TEST(SkinShop, SellsOnlyWhatIsPaidForAndKeepsItOverARestart) {
  Shopper game(3, {{"PlayerMoney", 120}});
  game.Open("Boutique");
  int refusals = 0;
  // Declared after `refusals`, so it is destroyed first and takes its handler along before the
  // counter that the handler writes to is gone.
  Tracked ear;
  Mixer().started.Add(ear, [&](const AudioClip& clip) { refusals += clip == sfx::Refuse(); });
  // The crown costs 200 against a balance of 120, so it is refused with a sound. The ears are paid
  // for with a video, which opens instead.
  for (const char* refused : {"Rose crown", "Bunny ears"}) game.Tap(refused);
  EXPECT_EQ(refusals, 1) << "a price out of reach is heard, a video is not refused";
  // A video left early pays for nothing: no piece is worn and the balance is still 120.
  CloseVideoEarly(game);
  EXPECT_FALSE(game.CanTap("Heart tiara"));
  EXPECT_THAT(Showing("finery ", "dais"), IsEmpty());
  EXPECT_EQ(game.Read("hud/money"), "120");

  game.Tap("Bunny ears");
  WatchVideo(game);
  game.Tap("Wraps");
  // Takes the boa off and puts it on again. It must end up worn, since the check after the restart
  // expects it beside the ears, and the balance has gone from 120 to 0.
  for (const char* tile : {"Feather boa", "No wrap", "Feather boa"}) game.Tap(tile);
  EXPECT_EQ(game.Read("hud/money"), "0");

  game.Restart(3);
  game.Open("Boutique");
  // An owned piece carries a selected mark and no price, while the crown, never bought, still
  // shows its 200.
  game.WaitFor("Bunny ears/selected");
  EXPECT_FALSE(game.Sees("Bunny ears/price"));
  EXPECT_EQ(game.Read("Rose crown/price"), "200");
  EXPECT_THAT(Showing("finery ", "dais"), UnorderedElementsAre("Bunny ears", "Feather boa"));
}

TEST(HallShop, WhatIsBoughtStandsInTheHallTheNextDay) {
  Shopper game(6, {{"PlayerMoney", 330}, {"RewardChair", 1}, {"Parrot", 1}});
  game.Open("Hall");
  // "Garden" is tapped under two tabs: first for the lectern, on the tab that the shop opens with,
  // and then for the walls. Both end as style 1, and "Royal" as chair style 5.
  for (const char* name : {"Garden", "Chairs", "Royal", "Walls", "Garden", "Back"}) game.Tap(name);
  PressPlay(game);
  // Skips the rest of day 6, paid by video, because the purchases are to be seen in the hall of
  // day 7.
  for (const char* name : {"Skip", "Skip day"}) game.Tap(name);
  PayByVideo(game);
  game.WaitForScene(7);
  game.Restart(7);
  EXPECT_THAT(Showing("hall lectern style ", "hall"), ElementsAre("1"));
  EXPECT_THAT(Showing("hall chairs style ", "hall"), ElementsAre("5"));
  EXPECT_THAT(Showing("hall walls style ", "hall"), ElementsAre("1"));
  EXPECT_EQ(Showing("Parrot", "hall").size(), 1);
}

TEST(Shops, AnIndexOutsideItsListShowsNothingAndHarmsNothing) {
  // Good values stand among the bad ones: `Extra` 1 must still give the balloons and `Chair` 2 its
  // chairs, so one bad index may not spoil its neighbours.
  Shopper game(
      3, {{"Hair", 99}, {"Dress", -1}, {"Extra", 1}, {"Lectern", 6}, {"Chair", 2}, {"Wall", -7}, {"WallIndex", 9}});
  game.Open("Boutique");
  game.WaitFor("Just hair/owned");
  EXPECT_THAT(Showing("finery ", "dais"), ElementsAre("Balloons"));
  game.Tap("Back");
  game.Open("Hall");
  game.WaitFor("Classic/owned");
  EXPECT_THAT(Showing("hall lectern style ", "hall"), IsEmpty());
  EXPECT_THAT(Showing("hall walls trim ", "hall"), IsEmpty());
  EXPECT_THAT(Showing("hall chairs style ", "hall"), ElementsAre("2"));
  // Choosing a style by hand replaces the bad saved index, and the lectern appears again as style
  // 0.
  game.Tap("Classic");
  EXPECT_THAT(Showing("hall lectern style ", "hall"), ElementsAre("0"));
}

TEST(Shops, TheHeroineWearsHerPiecesInADay) {
  Shopper game(1, {{"Hair", 2}, {"Dress", 4}, {"Extra", 5}});
  game.Wait(0.1f);
  // Looks at the heroine in the day itself, under "Officiant", where the shop tests look at the
  // figure on the "dais". One piece is expected for each of the three saved slots, in no
  // particular order.
  EXPECT_THAT(Showing("finery ", "Officiant"), UnorderedElementsAre("Rose crown", "Starry cloak", "Angel wings"));
}

TEST(UpgradeStore, ItsTutorialComesBeforePlayAndIsFreeOnce) {
  Shopper game(12, {{"ShopTutPlayed", 0}, {"PlayerMoney", 500}});
  game.WaitFor("Spruce up");
  EXPECT_FALSE(game.Sees("start screen/Play"));
  for (const char* name : {"Upgrades", "Chairs"}) game.Tap(name);
  // The second tap lands where "Free" was, by now on "Buy". It must not buy a further step: the
  // chairs end at trim 1 and not 2.
  DoubleTap(game, game.Aim("Free"));  // Buy takes its place.
  // The free step is given once, so another tab offers "Buy" only.
  game.Tap("Walls");
  game.WaitFor("Buy");
  EXPECT_FALSE(game.Sees("Free"));
  game.WaitFor("showroom/rose arch", 2);
  game.Tap("Back");
  game.Aim("start screen/Play");
  EXPECT_TRUE(game.Sees("rose arch"));
  EXPECT_THAT(Showing("hall chairs trim ", "hall"), ElementsAre("1"));
  EXPECT_EQ(Saved("ChairPrice"), 500);
}

TEST(UpgradeStore, TakesMoneyTwiceAndThenATicketOrAVideo) {
  Shopper game(12, {{"PlayerMoney", 2000}, {"Ticket", 1}, {"ChairIndex", 2}});
  game.Open("Upgrades");
  // The store opens on the walls. Two purchases use up the 2000, and the third step, from trim 2
  // to 3, is offered as "Upgrade" and paid with the ticket. The label counts from 1, so trim 3
  // reads "Level 4".
  for (const char* name : {"Buy", "Buy", "Upgrade"}) game.Tap(name);
  PayByTicket(game);
  game.WaitFor("Full");
  EXPECT_TRUE(game.Reads("Level 4"));
  EXPECT_EQ(game.Read("hud/money"), "0");
  EXPECT_EQ(Saved("Ticket"), 0);

  // With no money left, "Buy" opens the earning screen and the lectern stays at trim 0. The chairs
  // start at trim 2, so a single video fills them up.
  for (const char* name : {"Lectern", "Buy", "earning screen/Close", "Chairs", "Upgrade"}) game.Tap(name);
  WatchVideo(game);
  game.WaitFor("Full");

  game.Restart(12);
  EXPECT_THAT(Showing("hall walls trim ", "hall"), ElementsAre("3"));
  EXPECT_THAT(Showing("hall lectern trim ", "hall"), ElementsAre("0"));
  EXPECT_THAT(Showing("hall chairs trim ", "hall"), ElementsAre("3"));
}

TEST(PersonalityQuiz, ThreeCalmAnswersMakeACalmSoulForATicket) {
  Shopper game(7, {{"PersonalityTestTaken", 0}, {"Ticket", 1}});
  EXPECT_NEAR(game.WaitUntil([] { return Prefs().HasKey("LastTestTime"); }, "the quiz"), 3.5, 0.15);
  TakeTheCalmQuiz(game);

  game.Relaunch();
  game.WaitForScene(7);
  // Longer than the 3.5 seconds after which the quiz came the first time, so a Play button that
  // can be tapped now means that it has not come back.
  game.Wait(5);
  EXPECT_TRUE(game.CanTap("start screen/Play"));
}

TEST(PersonalityQuiz, ComesAgainWhenDeclinedAndRevealsOnlyForAWholeVideo) {
  Shopper game(7, {{"PersonalityTestTaken", 0}});
  ReachStartScreen(game);
  game.Relaunch();
  // The first of these taps can only succeed if the quiz has come back after the relaunch.
  for (const char* name :
       {"Hand out spoons", "We wait. Tea?", "Volcano surfing", "Backflip and catch", "Grab the bagpipes", "Reveal"}) {
    game.Tap(name);
  }
  CloseVideoEarly(game);
  game.Wait(1);
  // Half a video reveals nothing, but the answers are kept: "Reveal" can be tapped again without
  // going through the questions.
  EXPECT_FALSE(game.Sees("result"));
  game.Tap("Reveal");
  WatchVideo(game);
  game.WaitToRead("An Adventurer");
}

}  // namespace
}  // namespace vow
