/*
 * Plays whole days through the interface and checks what a win, a failure or a skip leaves behind.
 * Prepared ways bring a day to its outcome, then the buttons on the panels are pressed and paid
 * for by ticket or video. The payment tests run once for each kind of payment and end by checking
 * the next start screen. Others check that an unfinished video leaves no claim behind, and that a
 * new player's progress and reports come out in order.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/money/WinPanelController.h"
#include "walkthroughs/Steps.h"
#include "walkthroughs/Way.h"

namespace vow {
namespace {

constexpr int kDay = 3;

const Way& WayThrough(int scene, Outcome outcome) {
  for (const Way& way : AllWays()) {
    // The first match wins, so a scene may have several ways to one outcome.
    if (way.scene == scene && way.outcome == outcome) return way;
  }
  throw PlayFailure(fmt::format("scene {} has no way to a {}", scene, NameOf(outcome)));
}

void PlayTo(Outcome outcome, Player& player, int scene = kDay) {
  const WayResult result = PlayWay(WayThrough(scene, outcome), player);
  Expect(result.outcome == outcome, fmt::format("a {}: {}", NameOf(outcome), result.failure));
}

// The last kind pays by video although a ticket is at hand, which shows that the ticket is left
// alone.
enum class Payment { Ticket, Video, VideoInPlaceOfTicket };

/// Starts the day with what the payment needs.
class PaidFlow : public testing::TestWithParam<Payment> {
 protected:
  void Pay() { GetParam() == Payment::Ticket ? PayByTicket(game) : PayByVideo(game); }

  // Waits for the start screen before reading anything. Tickets end at 0 whether one was spent or
  // none was held, and at 1 when a video was watched instead.
  void ExpectStartOf(int day, int money) {
    game.Aim("start screen/Play");
    EXPECT_EQ(game.SceneIndex(), day);
    game.WaitToRead(fmt::format("Day {}", day), 3);
    EXPECT_EQ(Prefs().GetInt("Day"), day);
    EXPECT_EQ(game.Read("hud/money"), std::to_string(money));
    EXPECT_EQ(game.Read("hud/tickets"), GetParam() == Payment::VideoInPlaceOfTicket ? "1" : "0");
    EXPECT_EQ(Time().scale, 1);
  }

  // The test's parameter is already set when the fixture is built, so the save can depend on it.
  Playthrough game{{.save = SaveAtDay(kDay, {{"Ticket", GetParam() == Payment::Video ? 0 : 1}})}};
};

TEST_P(PaidFlow, TheRewardIsMultipliedAndOutlastsARestart) {
  PlayTo(Outcome::Win, game);
  game.Tap("Multiply");
  Pay();
  game.Wait(0.3f);
  // The multiplier is not fixed, so the amount is read from the panel, even if hidden, and carried
  // into the money checks. The day's pay of 60 gives 120, 180 or 300 for 2, 3 or 5 times.
  const int reward = std::stoi(Require<WinPanelController>(Search::IncludeHidden).multiplierTXT->text);
  EXPECT_THAT(reward, testing::AnyOf(120, 180, 300));
  ExpectStartOf(kDay + 1, reward);
  // Checking again after a restart shows that the reward was saved and is not paid twice.
  game.Relaunch();
  ExpectStartOf(kDay + 1, reward);
}

TEST_P(PaidFlow, AFailedDayIsTriedAgain) {
  PlayTo(Outcome::Fail, game);
  game.Tap("Try again");
  Pay();
  ExpectStartOf(kDay, 0);
}

TEST_P(PaidFlow, AFailedDayIsSkipped) {
  PlayTo(Outcome::Fail, game);
  game.Tap("Skip day");
  Pay();
  ExpectStartOf(kDay + 1, 0);
}

TEST_P(PaidFlow, ASkipThatWasCutShortCountsOnceWhenItIsPaidFor) {
  PressPlay(game);
  game.Tap("Skip");
  game.Tap("Skip day");
  ChooseVideo(game);
  CloseVideoEarly(game);
  // Gives a skip that was wrongly granted the time to load the next day.
  game.Wait(2);
  EXPECT_EQ(game.SceneIndex(), kDay);

  game.Tap("Skip");
  game.Tap("Skip day");
  Pay();
  // Exactly one day on: a leftover from the first attempt could have moved the player two.
  ExpectStartOf(kDay + 1, 0);
}

TEST(DayFlow, ASkipThatWasCutShortTakesNeitherARestartNorARewardForItsOwn) {
  Playthrough game({.save = SaveAtDay(kDay)});
  PlayTo(Outcome::Fail, game);
  game.Tap("Skip day");
  ChooseVideo(game);
  CloseVideoEarly(game);
  game.Wait(1);
  game.Tap("Try again");
  // This video pays for a restart. Were the earlier skip still waiting, the player would land on
  // the next day.
  PayByVideo(game);
  game.Aim("start screen/Play");
  ASSERT_EQ(game.SceneIndex(), kDay);

  PressPlay(game);
  game.Tap("Skip");
  game.Tap("Skip day");
  ChooseVideo(game);
  CloseVideoEarly(game);
  // Wins at once, with the unpaid skip just behind it. The video must then pay the multiplied
  // reward, at least 2 * 60 = 120, and not merely open the next day.
  GameManager::instance->Win(1);
  game.Tap("Multiply");
  PayByVideo(game);
  game.WaitForScene(kDay + 1);
  EXPECT_GE(Prefs().GetInt("PlayerMoney"), 120);
}

const char* PaymentName(const testing::TestParamInfo<Payment>& info) {
  // The names must stand in the order of the enum, whose value is the index.
  return std::array{"Ticket", "Video", "VideoInPlaceOfTicket"}[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(By, PaidFlow, testing::Values(Payment::Ticket, Payment::Video, Payment::VideoInPlaceOfTicket),
                         PaymentName);

/// The names of the reports about days and adverts, oldest first.
std::vector<std::string> ReportsOf(const Playthrough& game) {
  std::vector<std::string> names;
  std::ifstream file(game.Folder() / "reports.jsonl");
  for (std::string line; std::getline(file, line);) {
    const std::string name = nlohmann::json::parse(line).at("name");
    // Tests for a part of the name. Leaving off the first letter lets "evel" match both
    // "level_start_1" and "start:Level:1".
    const auto has = [&](const char* word) { return name.find(word) != name.npos; };
    if (has("evel") || has("reward") || has("inter")) names.push_back(name);
  }
  return names;
}

TEST(DayFlow, ANewPlayersFirstDaysAreKeptAndReportedInOrder) {
  Playthrough game;
  PlayTo(Outcome::Next, game, 1);
  game.Tap("Skip");
  game.Tap("Skip day");
  PayByVideo(game);
  game.WaitForScene(kDay);
  ReachStartScreen(game);
  PlayTo(Outcome::Win, game);
  game.Wait(1);
  CollectReward(game);

  // The whole list must match in order, so a missing, repeated or extra report fails.
  EXPECT_THAT(ReportsOf(game),
              testing::ElementsAreArray({// The loader reports the day that it opens.
                                         "level_start_1", "start:Level:1", "level_start_1", "start:Level:1",
                                         "level_finish_1", "level_complete_1", "complete:Level:1",
                                         // Skipped for a video.
                                         "level_start_2", "start:Level:2", "level_finish_2", "level_complete_2",
                                         "rewarded_1", "rewarded_show1", "rewardadclose",
                                         // Won, with an advert on the way out.
                                         "level_start_3", "start:Level:3", "level_win_3", "level_finish_3",
                                         "level_complete_3", "complete:Level:3", "interadshow", "interstitial_1",
                                         "interstitial_show1", "level_start_4", "start:Level:4"}));

  // The restart shows that day, money and the judge's name come from what was saved.
  game.Relaunch();
  game.Aim("start screen/Play");
  EXPECT_EQ(game.SceneIndex(), 4);
  EXPECT_EQ(game.Read("hud/money"), "110");  // The first gift and the day's pay.
  EXPECT_EQ(game.Read("judge's name"), "Wilhelmina");
}

}  // namespace
}  // namespace vow
