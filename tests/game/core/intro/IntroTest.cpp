/*
 * Runs the name entry and the first day's opening as live scenes and reads back what a player
 * would meet: saved preferences, shown objects, animator flags and the scene index. Both tests
 * open day 1, add the component, wire its public fields by hand and only then let frames pass.
 * Waits stop just short of a change and then just past it, which pins its moment as well as its
 * result.
 */
#include "engine/ui/TextInput.h"
#include "game/core/intro/Names.h"
#include "game/core/intro/StartLevel.h"
#include "support/GameTest.h"

namespace vow {
namespace {

using IntroTest = GameTest;

TEST_F(IntroTest, TheNameIsCutBetweenCharacters) {
  OpenDay(1);
  auto& script = Add().Add<NameScript>();
  script.inputField = AddElement(Root(), "input").Add<TextInput>();
  script.inputField->label = AddLabel(script.inputField->GetObject());
  script.text = AddLabel(Root());
  script.NameUIButton = AddElement(Root(), "confirm").Add<Button>();
  Frames(1);
  EXPECT_FALSE(script.NameUIButton->interactable);

  // The limit behaves as ten UTF-16 units, not bytes: an é counts one, the emoji two. After nine
  // letters the emoji would make eleven and is dropped whole; after eight it just fits.
  const std::pair<std::string, std::string> cases[] = {{"abcdefghijklmn", "abcdefghij"},
                                                       {"ééééééééééé", "éééééééééé"},
                                                       {"abcdefghi😀", "abcdefghi"},
                                                       {"abcdefgh😀", "abcdefgh😀"},
                                                       {"", ""}};
  for (const auto& [typed, saved] : cases) {
    script.inputField->SetValue(typed);
    EXPECT_EQ(Prefs().GetString("NameSave"), saved);
    EXPECT_EQ(script.inputField->Value(), saved);
    EXPECT_EQ(script.NameUIButton->interactable, !saved.empty());
  }
}

TEST_F(IntroTest, TheIntroAsksForTheNameAndThenEndsTheDay) {
  OpenDay(1);
  auto& intro = Add().Add<StartLevel>();
  for (auto* part : {&intro.StartCam, &intro.JudgeTalkCam, &intro.gameCam, &intro.bossCam, &intro.judgeTalk,
                     &intro.bossTalk, &intro.inputField}) {
    *part = AddHidden(Root());
  }
  intro.judge = intro.boss = Add();
  const Animator& animator = AddBlankAnimator(intro.judge->AddChild("body"), {"Walk", "Talk", "Talk1"});
  intro.judgeTarget = Add("target", {0, 0, 6});
  // The walk covers z 0 to 6, so 3 is the halfway point.
  RunFor(2.5f);
  EXPECT_NEAR(intro.judge->Position().z, 3, 0.1f);
  EXPECT_TRUE(animator.GetBool("Walk"));
  // The checks fall at 9.9 and 10.1 seconds, either side of the end of the talk.
  RunFor(7.4f);
  EXPECT_TRUE(intro.judgeTalk->IsShown() && animator.GetBool("Talk1"));
  RunFor(0.2f);
  EXPECT_FALSE(intro.judgeTalk->IsShown() || animator.GetBool("Talk1") || animator.GetBool("Walk"));
  ASSERT_TRUE(intro.inputField->IsShown());

  intro.ConfirmNameBTN();
  RunFor(8.9f);
  EXPECT_EQ(SceneIndex(), 1);
  RunFor(0.2f);
  EXPECT_EQ(SceneIndex(), 2);
}

}  // namespace
}  // namespace vow
