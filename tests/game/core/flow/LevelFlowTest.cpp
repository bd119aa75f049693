/*
 * Plays the passage between scenes: winning, losing, skipping, restarting, the loader, the shops
 * and direct play. Many tests save a day and a level, open a scene, call the managers as buttons
 * would, let time run and compare the same three numbers again. The open scene can differ from the
 * saved level, which is why both are tracked. The managers belong to the scene, so they are
 * fetched through their instance pointers again after a change. Reports and shown ads are recorded
 * and compared in order.
 */
#include <climits>

#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/LevelRoute.h"
#include "game/core/intro/Names.h"
#include "game/core/verdict/VerdictFeedback.h"
#include "game/services/InterstitialManager.h"
#include "support/GameTest.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The saved day, the saved level and the open scene.
using Progress = std::array<int, 3>;

class LevelFlowTest : public GameTest {
 protected:
  static LevelManager& Level() { return *LevelManager::instance; }
  Progress Now() const { return {Prefs().GetInt("Day"), Prefs().GetInt("CurrentLevel"), SceneIndex()}; }
  // The numbers are saved before the scene opens, so that whatever reads them on starting finds
  // them in place.
  void Start(Progress from) {
    Prefs().SetInt("Day", from[0]);
    Prefs().SetInt("CurrentLevel", from[1]);
    Open(from[2]);
  }
};

TEST_F(LevelFlowTest, EveryWayOnLandsOnALevel) {
  // Each pair gives the progress before and after. From 38 all three numbers go to 40, past 39.
  // After scene 56 the scene returns to 3 with level 2, while the day goes on to 57. A day of
  // INT_MAX stays as it is instead of overflowing.
  const std::pair<Progress, Progress> cases[] = {
      {{5, 5, 5}, {6, 6, 6}},
      {{38, 38, 38}, {40, 40, 40}},  // The day off.
      {{56, 56, 56}, {57, 2, 3}},    // The wrap.
      {{57, 2, 3}, {58, 3, 4}},      // The second lap is saved one behind,
      {{92, 37, 38}, {94, 39, 40}},  // also over the day off,
      {{110, 55, 56}, {111, 2, 3}},  // and does not run into the shops.
      {{INT_MAX, INT_MAX, 5}, {INT_MAX, 2, 3}},
  };
  for (const auto way : {&LevelManager::NextLevel, &LevelManager::SkipMinigame, &LevelManager::SkipLevelFree}) {
    for (const auto& [from, to] : cases) {
      Start(from);
      (Level().*way)();
      RunFor(1.1f);
      EXPECT_EQ(Now(), to);
    }
  }
}

TEST_F(LevelFlowTest, AMinigameSkipPassesAMinigameSceneOfItsOwn) {
  // The scene moves on by two and the day by one, so day 5 leads to scene 7 on day 6. From 37 the
  // day off adds one to both, giving 39 and 40, and from 55 the scene wraps to 3.
  for (const auto& [day, to] : {std::pair{5, Progress{6, 6, 7}}, {37, {39, 39, 40}}, {55, {56, 2, 3}}}) {
    OpenDay(day);
    Level().oneLevelSkip = false;
    Level().SkipMinigame();
    // The second call comes before the scene has changed and must not move the day again.
    Level().SkipMinigame();
    RunFor(0.2f);
    EXPECT_EQ(Now()[0], to[0]);
    EXPECT_EQ(Now()[2], to[2]);
  }
  EXPECT_THAT(ads.shown, IsEmpty());

  Level().SkipMinigame();
  RunFor(0.2f);
  EXPECT_THAT(ads.shown, ElementsAre(AdFormat::Interstitial));
}

TEST_F(LevelFlowTest, TheLoaderOpensTheNearestLevelAndEndsDirectPlay) {
  // The day is left alone and the level is brought into the range 1 to 56: 57 and INT_MAX give 56,
  // 0 and INT_MIN give 1. Level 39 stays saved as it is but opens scene 40.
  const std::pair<Progress, Progress> cases[] = {
      {{0, 0, 0}, {0, 1, 1}},    {{17, 17, 0}, {17, 17, 17}},    {{39, 39, 0}, {39, 39, 40}},
      {{9, 57, 0}, {9, 56, 56}}, {{9, INT_MAX, 0}, {9, 56, 56}}, {{9, INT_MIN, 0}, {9, 1, 1}},
  };
  for (const auto& [from, to] : cases) {
    SetDirectPlay(true);
    Start(from);
    RunFor(1);
    EXPECT_EQ(Now(), to);
    EXPECT_FALSE(IsDirectPlay());
  }
  EXPECT_EQ(Prefs().GetInt("FirstAppOpen"), 1);
}

TEST_F(LevelFlowTest, TheShopsLeadBackToTheSavedLevel) {
  OpenDay(12);
  Level().OpenSkinLevel();
  Frames(2);
  EXPECT_EQ(SceneIndex(), 57);
  Level().OpenShopLevel();
  Frames(2);
  EXPECT_EQ(SceneIndex(), 58);
  Level().OpenSaveLevel();
  Frames(2);
  EXPECT_EQ(Now(), (Progress{12, 12, 12}));
}

TEST_F(LevelFlowTest, TheKeyFActsOnlyInALevelAndNotWhileTyping) {
  // Each entry holds the scene, whether the player is typing, and the day expected after the key.
  // Scene 39 is the day off and 57 a shop, so the day stays 5 in both.
  for (const auto& [scene, typing, day] : {std::tuple{5, false, 6}, {5, true, 5}, {39, false, 5}, {57, false, 5}}) {
    Start({5, 5, scene});
    TheInput().typing = typing;
    TheInput().FeedKey(Key::F);
    RunFor(1.2f);
    EXPECT_EQ(Now()[0], day) << scene;
  }
  // Scene 5 is one where the key would act. Direct play holds it back in the first pass and the
  // name panel in the second.
  for (const bool direct : {true, false}) {
    Start({5, 5, 5});
    SetDirectPlay(direct);
    if (!direct) Add("name panel").Add<NameScript>();
    TheInput().FeedKey(Key::F);
    RunFor(1.2f);
    EXPECT_EQ(Now()[0], 5) << direct;
  }
}

TEST_F(LevelFlowTest, AWonDayIsReportedInOrder) {
  OpenDay(5);
  GameManager::instance->Win(2);
  // Win(2) waits 2 s, so the level is not yet finished after 1.9 s. The panel is up by 3.6 s.
  RunFor(1.9f);
  EXPECT_FALSE(GameManager::instance->gameFinish);
  RunFor(1.7f);
  EXPECT_TRUE(GameManager::instance->winUI->IsShown());
  // Makes an interstitial due, so that its reports can be checked to fall between the end of day 5
  // and the start of day 6.
  InterstitialManager::instance->interstitialReady = true;
  Level().NextLevel();
  RunFor(1.1f);
  EXPECT_THAT(reports.Take(),
              ElementsAre("level_win_5", "level_finish_5", "level_complete_5", "complete:Level:5", "interadshow",
                          "interstitial_1", "interstitial_show1", "level_start_6", "start:Level:6"));
}

TEST_F(LevelFlowTest, OnlyTheFirstEndingOfALevelCounts) {
  OpenDay(5);
  GameManager& game = *GameManager::instance;
  EXPECT_FALSE(LevelIsOver());
  // This ending waits 1 s and the later ones do not wait, so they would overtake it if the result
  // were not settled at the call.
  FinishWithVerdict(Level(), true, 1);
  game.Fail(0);
  FinishWithVerdict(Level(), false, 0);
  game.Win(0);
  EXPECT_TRUE(LevelIsOver());
  RunFor(3);
  EXPECT_TRUE(game.winUI->IsShown() && game.trueDecisionEffect->IsShown());
  EXPECT_FALSE(game.FailUI->IsShown() || game.falseDecisionEffect->IsShown());
  EXPECT_THAT(reports.Take(), ElementsAre("level_win_5"));

  // The reloaded scene starts without an ending, so it can be lost although the one before it was
  // won.
  Level().RestartLevelFree();
  RunFor(0.2f);
  EXPECT_FALSE(LevelIsOver());
  GameManager::instance->Fail(0);
  Frames(2);
  EXPECT_TRUE(GameManager::instance->FailUI->IsShown());
}

TEST_F(LevelFlowTest, DirectPlayEndsOnceAndTheLevelWithIt) {
  Open(5);
  StartDirectPlay(12);
  Frames(2);
  Object& minigame = Add("minigame");
  minigame.Add<MinigameEndCheck>();
  const auto& finisher = minigame.Add<Behaviour>();
  FinishMinigame(finisher, true, 0);
  // The second result is dropped. The first closes the level to Fail as well and leads back to
  // scene 5, where the direct play of day 12 was started.
  FinishMinigame(finisher, false, 0);
  EXPECT_TRUE(LevelIsOver());
  GameManager::instance->Fail(0);
  Frames(2);
  EXPECT_FALSE(GameManager::instance->FailUI->IsShown());
  RunFor(1.1f);
  EXPECT_EQ(SceneIndex(), 5);
  EXPECT_FALSE(IsDirectPlay());
}

TEST_F(LevelFlowTest, ARestartKeepsTheDayAndSkipsOneStartReport) {
  Prefs().SetInt("Ticket", 1);
  OpenDay(7);
  Level().RestartLevel();
  ASSERT_TRUE(PopupIsOpen());
  ChooseTicket();
  Frames(3);
  // The restart still reports start:Level:7, but level_start_7 is left out.
  EXPECT_THAT(reports.Take(), ElementsAre("level_finish_7", "start:Level:7"));
  EXPECT_EQ(TicketManager::instance->ticket, 0);
  EXPECT_THAT(ads.shown, IsEmpty());

  // The only ticket is spent, so this restart goes to a rewarded video without a popup to answer.
  Level().RestartLevel();
  Frames(3);
  EXPECT_THAT(reports.Take(), ElementsAre("level_finish_7", "rewarded_1", "rewarded_show1", "start:Level:7"));
  EXPECT_EQ(Now(), (Progress{7, 7, 7}));
  EXPECT_EQ(Prefs().GetInt("RestartLevelEvent"), 0);
}

TEST_F(LevelFlowTest, StartingAgainKeepsTheDayAndTheLevelOnBothLaps) {
  // From each, the restart reloads the scene, and the game started again opens the scene the saved level names.
  const std::pair<Progress, int> cases[] = {
      {{38, 38, 38}, 38}, {{40, 40, 40}, 40}, {{56, 56, 56}, 56},                       // The first lap,
      {{57, 2, 3}, 2},    {{92, 37, 38}, 37}, {{94, 39, 40}, 40}, {{110, 55, 56}, 55},  // and the second.
  };
  // On day 57 the two ways differ: the restart reloads scene 3, while the loader opens scene 2 for
  // the saved level 2. On day 94 the saved level 39 opens scene 40, past the day off.
  for (const auto& [from, loaded] : cases) {
    Start(from);
    Level().RestartLevelFree();
    RunFor(0.2f);
    EXPECT_EQ(Now(), from);
    Open(kLoaderScene);
    RunFor(1);
    EXPECT_EQ(Now(), (Progress{from[0], from[1], loaded}));
  }
}

TEST_F(LevelFlowTest, OneVideoSkipsOneDayHoweverOftenItWasAskedFor) {
  Prefs().SetInt("Ticket", 1);
  OpenDay(7);
  GameManager::instance->OpenSkip();
  for (int press = 0; press < 3; ++press) {
    Level().SkipLevel();
    ChooseVideo();
    EXPECT_FALSE(PopupIsOpen());
    // The ad closes before its reward has come, so the day is still 7 after all three presses.
    ads.Close(AdFormat::Rewarded);
    Frames(1);
  }
  EXPECT_EQ(Now(), (Progress{7, 7, 7}));
  // One finished video answers the three requests together: the day moves from 7 to 8 and the
  // ticket is kept.
  ads.FinishVideo();
  Frames(2);
  EXPECT_EQ(Now(), (Progress{8, 8, 8}));
  EXPECT_EQ(TicketManager::instance->ticket, 1);
}

TEST_F(LevelFlowTest, TheBannerCountsUpToTheDay) {
  // Applied to a scene as it opens, so it has to be set before OpenDay. It adds the menu and the
  // label that the banner writes to.
  furnish = [](Scene& scene) {
    auto& level = *scene.Root().FindInChildren<LevelManager>();
    level.Menu = AddHidden(scene.Root());
    level.levelText = AddLabel(*level.Menu);
  };
  OpenDay(5);
  // The banner begins with the day before, still 4 after 1.4 s, and has changed to 5 by 1.6 s. Its
  // colour has settled to black by 3.6 s.
  RunFor(1.4f);
  EXPECT_EQ(Level().levelText->text, "Day 4");
  RunFor(0.2f);
  EXPECT_EQ(Level().levelText->text, "Day 5");
  RunFor(2);
  EXPECT_EQ(Level().levelText->color, kBlack);
}

TEST_F(LevelFlowTest, SoundFollowsTheSettingAndTheSpeed) {
  // A setting of 1 means that the sound is off, so the level starts with the volume at -80 until
  // OpenSound raises it.
  Prefs().SetInt("SoundSettings", 1);
  OpenDay(5);
  GameManager& game = *GameManager::instance;
  EXPECT_EQ(Mixer().GetFloat("Volume"), -80);
  game.OpenSound();
  EXPECT_EQ(Mixer().GetFloat("Volume"), -6.24f);
  game.SpeedTime();
  EXPECT_EQ(Mixer().GetFloat("Pitch"), 1.55f);
  // Opening the settings and closing them again brings the pitch back to 1, although SpeedTime had
  // raised it.
  game.OpenSettings();
  game.CloseExit();
  EXPECT_EQ(Mixer().GetFloat("Pitch"), 1);
}

TEST_F(LevelFlowTest, TheMetersMoveWithEachEnding) {
  furnish = [](Scene& scene) {
    auto& game = *scene.Root().FindInChildren<GameManager>();
    game.winUI->Add<GoodBadValueScreen>().Win = true;
    game.FailUI->Add<GoodBadValueScreen>();
    game.goodPercentText = AddLabel(scene.Root());
    game.evilPercentText = AddLabel(scene.Root());
  };
  // A saved value that is not a number has to count as 0, or it would spoil every sum built on it.
  Prefs().SetFloat("GoodValue", NAN);
  OpenDay(5);
  // The text gives good, then evil. A win adds 4 good, and a loss takes 2 good and adds 4 evil: 4
  // and 0, 2 and 4, 0 and 8. In the last step good is held at 0 while evil reaches 12.
  for (const auto& [won, meters] : {std::pair{true, "%4%0"}, {false, "%2%4"}, {false, "%0%8"}, {false, "%0%12"}}) {
    FinishMinigame(Level(), won, 0);
    Frames(3);
    OpenDay(5);
    EXPECT_EQ(GameManager::instance->goodPercentText->text + GameManager::instance->evilPercentText->text, meters);
  }
}

TEST_F(LevelFlowTest, APanelThatOpensAsTheLevelEndsDoesNotHoldTimeStill) {
  for (const auto open : {&GameManager::OpenSettings, &GameManager::OpenSkip}) {
    OpenDay(5);
    GameManager& game = *GameManager::instance;
    // The other panel opens between this call and the frame that shows the win panel. Such a panel
    // stops time, so the ending has to hide it and bring the scale back to 1.
    game.Win(0);
    (game.*open)();
    Frames(2);
    EXPECT_TRUE(game.winUI->IsShown());
    EXPECT_FALSE(game.SettingsUI->IsShown() || game.skipUI->IsShown());
    EXPECT_EQ(Time().scale, 1);
  }
}

}  // namespace
}  // namespace vow
