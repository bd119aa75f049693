/*
 * Works through the menus around the days: gifts, daily money, chapters, minigames, settings and
 * the connection popup. The fixture opens a saved day and can bring the player back after some
 * hours, and the same game carries on through a test. Checks read the screen, the saved values,
 * the time scale and the mixer. Many of them follow a return to the game, to show that a state is
 * kept or that an offer does not come twice.
 */
#include <gmock/gmock.h>

#include "content/kit/sound/Sfx.h"
#include "engine/audio/AudioMixer.h"
#include "engine/storage/Preferences.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/menus/ChapterSceneController.h"
#include "support/OneShotServer.h"
#include "walkthroughs/Playthrough.h"
#include "walkthroughs/Steps.h"

namespace vow {
namespace {

using namespace std::chrono_literals;

class Menus : public testing::Test {
 protected:
  Playthrough& OpenDay(int day, SavedValues more = {}, std::map<std::string, std::string> settings = {}) {
    // Replaces any earlier game, so a reference from an earlier call must not be used afterwards.
    game_.emplace(day, std::move(more), std::move(settings));
    game_->Wait(1);
    return *game_;
  }

  void ComeBack(std::chrono::hours away) {
    game_->ComeBack(away);
    game_->Wait(1);
  }

 private:
  std::optional<SavedDay> game_;
};

TEST_F(Menus, SevenGiftsComeOnSevenCalendarDaysAndThenNoMore) {
  struct Gift {
    const char* money;
    std::string item;
  };
  const Gift gifts[] = {{"50", ""},       {"50", "RewardLectern"}, {"50", "RewardHair"},
                        {"300", ""},      {"300", "RewardDress"},  {"300", "RewardChair"},
                        {"800", "Parrot"}};
  Player& player = OpenDay(3);
  for (const Gift& gift : gifts) {
    // Some gifts come after three days away, which shows that missed days neither skip a gift nor
    // start the row again.
    ComeBack(gift.item.empty() ? 24h : 72h);
    EXPECT_FALSE(Prefs().HasKey(gift.item));
    player.Tap("Claim");
    player.Aim("start screen/Play");
    // The sums add up: 50 on the first day, 250 more on the fourth and 500 more on the seventh
    // make 800.
    EXPECT_EQ(player.Read("hud/money"), gift.money);
    EXPECT_EQ(Prefs().GetInt(gift.item), gift.item.empty() ? 0 : 1);
    // Back on the same day: the next gift must not be offered yet.
    ComeBack(0h);
    EXPECT_FALSE(player.Sees("gifts"));
  }
  ComeBack(24h);
  EXPECT_FALSE(player.Sees("gifts"));
}

TEST_F(Menus, AGiftThatWasPutOffWaitsBehindItsBadge) {
  Player& player = OpenDay(3, {{"LastLoginDate", "2026-05-31"}});
  player.Tap("gifts/Close");
  EXPECT_TRUE(player.Sees("Gifts/badge"));
  player.Tap("Gifts");
  player.Tap("Claim");
  // Opens the gifts again on the same day, when the claimed one must not be on offer.
  player.Tap("Gifts");
  player.Wait(2);
  EXPECT_TRUE(player.Reads("Come back tomorrow"));
  EXPECT_FALSE(player.Sees("Claim"));
  player.Tap("gifts/Close");
  EXPECT_FALSE(player.Sees("Gifts/badge"));
  EXPECT_EQ(player.Read("hud/money"), "50");
}

TEST_F(Menus, DailyMoneyIsPaidOnceADayForAWholeVideoOrATicket) {
  Player& player = OpenDay(3, {{"RewardDay", 7}, {"Ticket", 1}});
  player.Tap("Free 500");
  ChooseVideo(player);
  CloseVideoEarly(player);
  player.Wait(1);
  // The unfinished video pays nothing and must leave the day's offer open for the next attempt.
  EXPECT_EQ(player.Read("hud/money"), "0");

  player.Tap("Free 500");
  PayByVideo(player);
  player.Wait(1);
  EXPECT_EQ(player.Read("hud/money"), "500");
  ComeBack(1h);
  EXPECT_FALSE(player.CanTap("Free 500"));
  EXPECT_FALSE(player.Sees("Free 500/badge"));

  ComeBack(24h);
  EXPECT_TRUE(player.Sees("Free 500/badge"));
  // The earning screen makes the same daily offer. It adds 500 to the 500 already paid, for the
  // one ticket.
  player.Tap("hud/money");
  player.Tap("Daily money/Take");
  PayByTicket(player);
  EXPECT_EQ(player.Read("hud/money"), "1000");
  EXPECT_EQ(player.Read("hud/tickets"), "0");
}

TEST_F(Menus, TheEarningScreenPaysTicketsAndMoney) {
  Player& player = OpenDay(15);
  // The order matters: the ticket booth supplies the ticket that the tip jar takes, and one is
  // left over.
  player.Tap("hud/tickets");
  player.Tap("Ticket booth/Take");
  WatchVideo(player);
  player.Tap("Tip jar/Take");
  PayByTicket(player);
  player.Tap("Payday/Take");
  WatchVideo(player);
  EXPECT_EQ(player.Read("hud/tickets"), "1");
  EXPECT_EQ(player.Read("hud/money"), "600");
  // The second money counter must agree with the first.
  EXPECT_EQ(player.Read("money twin"), "600");
}

TEST_F(Menus, ANewChapterIsAnnouncedUntilTheBookIsOpened) {
  Player& player = OpenDay(23, {{"ChapterShowed23", 0}});
  ComeBack(0h);
  const auto& overlay = Require<ChapterSceneController>();
  EXPECT_TRUE(player.Reads("Secrets"));
  EXPECT_FALSE(player.Sees("start screen"));
  EXPECT_FALSE(player.Sees("Open the book"));
  // Together with the next wait this places the hint's appearance between 5.5 and 6.5 seconds
  // after these checks.
  player.Wait(5.5f);
  EXPECT_FALSE(overlay.tutorial->IsShown());
  player.Wait(1);
  EXPECT_TRUE(overlay.tutorial->IsShown());
  player.Tap("Open the book");
  // Closing the book in mid-scroll would leave the input switched off.
  player.Wait(0.5f);
  player.TapAt(player.PlaceOf("chapter book/Close"));
  EXPECT_TRUE(player.Sees("chapter book"));
  // Waits until the chapter's button can be reached, by which time the book can be closed.
  player.Aim("Secrets/Resume");
  player.Tap("chapter book/Close");
  player.Aim("start screen/Play");
  // Opening the book once has settled the announcement, so it must not come back.
  ComeBack(0h);
  EXPECT_FALSE(player.Sees("chapter overlay"));
}

TEST_F(Menus, TheBookReplaysAChapterAndResumesWhereThePlayerWas) {
  Player& player = OpenDay(28);
  player.Tap("Chapters");
  player.Wait(1);
  EXPECT_EQ(player.Read("Secrets/progress"), "50%");
  EXPECT_TRUE(player.Sees("Out of This World/lock"));
  EXPECT_FALSE(player.Sees("Out of This World/Resume"));
  player.Tap("Strange Vows/Replay");
  player.WaitForScene(12);
  // The replay overwrites the current day with 12. Resuming returns to 28, so the player's place
  // has to be kept apart from it.
  EXPECT_EQ(Prefs().GetInt("Day"), 12);

  player.Tap("Chapters");
  player.Tap("Secrets/Resume");
  player.WaitForScene(28);
  EXPECT_EQ(Prefs().GetInt("Day"), 28);
}

TEST_F(Menus, ThePlaceInAChapterIsNotedWithTheBookClosed) {
  OpenDay(17);
  // The key carries the chapter's first day, 12, and the value is the place reached in it.
  EXPECT_EQ(Prefs().GetInt("ChapterDay12"), 17);
}

TEST_F(Menus, AMinigameUnlocksOnItsDayAndCostsOneVideo) {
  Player& player = OpenDay(3);
  player.Tap("Minigames");
  player.WaitToRead("Unlock On Day: 4", 1);
  EXPECT_FALSE(player.Sees("Love meter/Play"));
  player.Tap("minigame menu/Close");
  // Skipping day 3 leads to day 4, on which the minigame unlocks.
  PressPlay(player);
  player.Tap("Skip");
  player.Tap("Skip day");
  PayByVideo(player);

  // The first round starts with an advert. The second must start without one, even after a return
  // to the game.
  for (const bool firstTime : {true, false}) {
    player.Tap("Minigames");
    player.Tap("Love meter/Play");
    player.Wait(0.1f);
    EXPECT_EQ(player.Sees("advert"), firstTime);
    player.WaitToRead("Behold");
    EXPECT_FALSE(player.Sees("Skip"));
    ComeBack(0h);
  }
}

TEST_F(Menus, SettingsPauseTheGameAndAreKept) {
  Player& player = OpenDay(3);
  player.Tap("Settings");
  // The switches show their present state, so tapping "On" turns them off.
  player.Tap("Sound/On");
  player.Tap("Vibration/On");
  EXPECT_EQ(Time().scale, 0);
  player.Tap("settings/Close");
  EXPECT_EQ(Time().scale, 1);

  ComeBack(0h);
  EXPECT_EQ(Mixer().GetFloat("Volume"), -80);
  player.Tap("Settings");
  player.Tap("Sound/Off");
  // Switching the sound back on must leave the vibration off, which shows that the two are kept
  // apart.
  EXPECT_GT(Mixer().GetFloat("Volume"), -10);
  EXPECT_TRUE(player.Sees("Vibration/Off"));
}

TEST_F(Menus, APanelThatStopsTimeOverAClosingOneCanBeUsedAndClosed) {
  Player& player = OpenDay(7, {{"PersonalityTestTaken", 0}});
  player.Tap("personality quiz/Close");
  // As the settings button does, before the quiz has shrunk away.
  GameManager::instance->OpenSettings();
  player.Tap("Sound/On");
  player.Tap("settings/Close");
  EXPECT_EQ(Time().scale, 1);
  player.Wait(2);
  player.Tap("start screen/Play");
}

TEST_F(Menus, WithoutAConnectionThePlayerCanPlayOn) {
  Player& game = OpenDay(3);
  game.Tap("Settings");
  game.Tap("Check");
  // The second attempt fails as well, and the popup must stay and keep time stopped.
  game.Tap("no internet/Try again");
  EXPECT_EQ(Time().scale, 0);
  game.Tap("Play offline");
  game.Aim("start screen/Play");
  EXPECT_EQ(Time().scale, 1);
}

TEST_F(Menus, TheConnectionPopupGoesWhenARealServerAnswersWell) {
  // The first check gets 503 and raises the popup, and the retry gets 200 and closes it.
  const OneShotServer server({503, 200}, "");
  Player& player = OpenDay(3, {}, {{"VOW_PROBE_URL", server.url}});
  const auto awaitTimeScale = [&](float scale) {
    player.WaitUntil(
        [&] {
          // The answer travels in real time, so each look pauses briefly to keep the wait from
          // running out before it arrives.
          std::this_thread::sleep_for(5ms);
          return Time().scale == scale;
        },
        "the probe");
  };
  player.Tap("Settings");
  player.Tap("Check");
  awaitTimeScale(0);
  player.Tap("no internet/Try again");
  awaitTimeScale(1);
  EXPECT_FALSE(player.Sees("no internet"));
}

TEST_F(Menus, APopupThatStopsTimeDuringAFadeCanStillBeAnswered) {
  Player& player = OpenDay(3);
  player.Tap("Settings");
  const Vec2 check = player.Aim("Check");
  player.Press(check);
  // The change of level starts between press and release, so that the popup opens while the screen
  // is fading.
  LevelManager::instance->NextLevel();
  player.Release();
  player.Wait(2);
  player.Tap("Play offline", 1);
  // Answering the popup must let the change of level finish.
  player.WaitForScene(4, 2);
}

TEST_F(Menus, EveryButtonClicksOnceEvenOneMadeLater) {
  Player& player = OpenDay(3);
  int clicks = 0;
  Tracked ear;
  // The comparison adds 1 for the tap sound and 0 for other clips.
  Mixer().started.Add(ear, [&](const AudioClip& clip) { clicks += clip == sfx::Tap(); });
  player.Tap("Free 500");
  EXPECT_EQ(clicks, 1);
  // The advert's close button did not exist when the counting began, and it must click once too.
  CloseVideoEarly(player);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace vow
