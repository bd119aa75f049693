/*
 * Plays the search for a couple's baby from the intro through the nursery to the verdict. The
 * fixture lets the intro run out, and OpenTheNursery then goes through the question, the fade and
 * the list, in that order, until the first cot is on view. The tests browse the cots with the
 * arrows and choose the one on view. Buttons are pressed twice in places, to show that a repeat
 * during a fade or after a choice changes nothing.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/minigames/investigation/whose_baby/BabyFind.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// Three babies, of which the list marks only the first two: the second is theirs, and the third has no entry.
class BabyFindTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(36);
    find = Root().AddChild("level").Add<BabyFind>();
    find->couple = Root().AddChild("couple");
    find->walkPose = Root().AddChild("desk");
    find->womanAnim = AddBlankAnimator(Root().AddChild("her"), {"Walk", "Talk"});
    find->manAnim = AddBlankAnimator(Root().AddChild("him"), {"Walk"});
    find->talkBubble = AddHidden(Root());
    find->talkBubble2 = AddHidden(Root());
    for (Ref<Object>* hidden :
         {&find->minigameCam, &find->minigameQuestion, &find->minigameUI, &find->ListUI, &find->win, &find->fail}) {
      *hidden = AddHidden(Root());
    }
    find->baby = Root().AddChild("cry").Add<AudioSource>();
    for (int baby = 0; baby < 3; ++baby) find->babiesCam.emplace_back(AddHidden(Root(), "cot camera"));
    // The list is shorter than the row of cots on purpose: choosing index 2 looks past its two
    // entries and must simply count as wrong.
    find->rightBaby = {false, true};
    RunFor(15);  // The intro.
  }

  // Gives the index of the one cot camera that is shown, -1 when none is, and 99 when several are,
  // so that a camera left on after a move fails the comparison.
  int OnView() const {
    int shown = -1;
    for (std::size_t baby = 0; baby < find->babiesCam.size(); ++baby) {
      if (find->babiesCam[baby]->IsShown()) shown = shown < 0 ? int(baby) : 99;
    }
    return shown;
  }

  void OpenTheNursery() {
    ASSERT_TRUE(find->minigameQuestion->IsShown());
    find->HelpThem();
    RunFor(1);
    find->HelpThem();  // Again, during the fade.
    // Together with the second above, this is 4.2 s after the first press; the list must be open
    // by then in spite of the repeated one.
    RunFor(3.2f);
    ASSERT_TRUE(find->ListUI->IsShown());
    find->FinBaby();
    RunFor(1.6f);
  }

  Ref<BabyFind> find;
};

TEST_F(BabyFindTest, TheArrowsGoRoundTheCotsAndALeftPressLowersTheCry) {
  OpenTheNursery();
  EXPECT_EQ(OnView(), 0);
  find->GoRight();
  find->GoRight();
  // The view goes 0, 1, 2 and back to 0, so the third press is the one that wraps.
  find->GoRight();
  EXPECT_EQ(OnView(), 0) << "right from the last is the first";
  EXPECT_EQ(find->baby->pitch, 1);
  find->GoLeft();
  EXPECT_EQ(OnView(), 2) << "left from the first is the last";
  // The pitch was 1 after three right presses, so the change comes from the left press alone.
  EXPECT_EQ(find->baby->pitch, BabyFind::kLeftPitch);
}

struct Choice {
  const char* name;
  int rights;  ///< Presses of the right arrow before the choice.
  bool wins;
};

class BabyChoiceTest : public BabyFindTest, public testing::WithParamInterface<Choice> {};

TEST_P(BabyChoiceTest, OnlyABabyThatTheListMarksWins) {
  OpenTheNursery();
  for (int press = 0; press < GetParam().rights; ++press) find->GoRight();
  find->SelectBaby();
  find->SelectBaby();
  // The couple's own win or fail object shows first; the game's screen is looked for only after
  // 5.2 s more.
  RunFor(1.6f);
  EXPECT_EQ(find->win->IsShown(), GetParam().wins);
  EXPECT_EQ(find->fail->IsShown(), !GetParam().wins);
  RunFor(5.2f);
  EXPECT_EQ(GameManager::instance->winUI->IsShown(), GetParam().wins);
  EXPECT_EQ(GameManager::instance->FailUI->IsShown(), !GetParam().wins);
}

// The names become the endings of the test names. The number of right presses is also the index
// chosen: 0 is marked false, 1 true, and 2 has no entry.
INSTANTIATE_TEST_SUITE_P(By, BabyChoiceTest,
                         testing::Values(Choice{"TheFirstWithoutBrowsing", 0, false}, Choice{"Theirs", 1, true},
                                         Choice{"OneWithNoEntry", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vow
