/*
 * Plays the menu entries for single minigames and for whole chapters through real scene changes,
 * checking which controls they show and which day they lead to. The fixture builds an entry or a
 * chapter in the current scene, wires it and waits two frames so that its first state is settled.
 * Since a scene change takes the old menu away, a test builds a new one whenever it wants to look
 * again.
 */
#include "game/core/flow/DirectPlay.h"
#include "game/core/menus/ChapterBarController.h"
#include "game/core/menus/MinigameMenu.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class MenusTest : public GameTest {
 protected:
  // The parts start hidden, so one found shown later was shown by the entry itself.
  MinigameBarController& AddEntry(int day) {
    auto& entry = Add().Add<MinigameBarController>();
    entry.minigameMenu = Add().Add<MinigameMenu>();
    entry.minigameDay = day;
    entry.bgColor = entry.sprite = AddBlankImage(Root());
    entry.unlockDayTXT = AddLabel(Root());
    for (auto* part : {&entry.playBTN, &entry.rvPlayBTN, &entry.unlockDay, &entry.description})
      *part = AddHidden(Root());
    Frames(2);
    return entry;
  }

  ChapterBarController& AddChapter(int first, int last) {
    auto& chapter = Add().Add<ChapterBarController>();
    chapter.chapterStartIndex = first;
    chapter.chapterFinishIndex = last;
    chapter.bg = chapter.chapterIMG = chapter.progressBar = AddBlankImage(Root());
    chapter.progressTXT = AddLabel(Root());
    for (auto* part : {&chapter.completedTXT, &chapter.lockIcon, &chapter.playAgainBTN, &chapter.startBTN})
      *part = Add();
    Frames(2);
    return chapter;
  }
};

TEST_F(MenusTest, AMinigameIsPlayedOnItsOwnAndLeadsBack) {
  // Set before OpenDay, because the day's scene is furnished as it opens. The scene of day 4 gets
  // the same objects, which is how Require finds them there.
  furnish = [](Scene& scene) {
    auto& check = scene.Add("check").Add<MinigameCheck>();
    check.closeObjs = {scene.Add("level")};
    check.miniGame = AddHidden(scene.Root());
    check.miniGame->Add<MinigameEndCheck>();
    check.miniGame->AddChild("finisher").Add<MinigameMenu>();
  };
  OpenDay(7);
  EXPECT_FALSE(AddEntry(9).rvPlayBTN->IsShown());
  auto& entry = AddEntry(4);
  ASSERT_TRUE(entry.rvPlayBTN->IsShown());
  entry.RVPlayBTN();
  RunFor(1.1f);
  EXPECT_EQ(SceneIndex(), 4);
  EXPECT_FALSE(Require<MinigameCheck>().closeObjs[0]->IsShown());

  FinishMinigame(Require<MinigameMenu>(), true, 0);
  RunFor(0.5f);
  EXPECT_FALSE(GameManager::instance->gameFinish);
  RunFor(0.6f);
  EXPECT_EQ(SceneIndex(), 7);
  EXPECT_FALSE(IsDirectPlay());
  // Day 4 was only visited: the saved day must still be 7, or a replay would cost progress.
  EXPECT_EQ(Prefs().GetInt("Day"), 7);
  EXPECT_TRUE(AddEntry(4).playBTN->IsShown());
}

TEST_F(MenusTest, ChaptersOpenRememberThePlaceAndCanBeReplayed) {
  OpenDay(17);
  EXPECT_TRUE(AddChapter(23, 33).lockIcon->IsShown());
  // Day 17 is five steps into the ten from 12 to 22, hence 50%.
  EXPECT_EQ(AddChapter(12, 22).progressTXT->text, "50%");
  auto& first = AddChapter(1, 11);
  RunFor(1);
  EXPECT_EQ(first.progressBar->fillAmount, 1);
  ASSERT_TRUE(first.playAgainBTN->IsShown());
  first.PlayAgainBTN();
  Frames(2);
  EXPECT_EQ(LevelManager::instance->day, 1);

  // The replay has moved the current day to 1, yet this chapter still resumes at 17, because it
  // keeps its own place.
  auto& second = AddChapter(12, 22);
  ASSERT_TRUE(second.startBTN->IsShown());
  second.StartBTN();
  Frames(2);
  EXPECT_EQ(SceneIndex(), 17);
  EXPECT_EQ(Prefs().GetInt("CurrentLevel"), 17);

  // A stored place beyond the chapter opens its last day, 33.
  Prefs().SetInt("ChapterDay23", 9999);
  AddChapter(23, 33).StartBTN();
  Frames(2);
  EXPECT_EQ(SceneIndex(), 33);
}

}  // namespace
}  // namespace vow
