/*
 * Plays a whole lie detector round through the public answers of the meter: three statements, then
 * one final choice. The fixture builds the detector under a hidden root and shows it only when the
 * links are filled. Each answer is given twice in a row, and the final choice is followed at once
 * by its opposite, so the tests prove that the first press counts and later ones are ignored. Game
 * time has to run between the steps, since the panels appear after delays.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "game/minigames/investigation/lie_detector/LieMeter.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// A detector whose man tells a lie and then two truths, with a shock that has no sound of its own.
class LieMeterTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(17);
    Object& root = AddHidden(Root(), "lie detector");
    root.Add<HapticSource>();
    meter = root.Add<LieMeter>();
    meter->lieMeterMain = root.AddChild("pointer");
    // The three marks stand at x -1, 0 and 1 beside the pointer.
    for (int pose = 0; pose < 3; ++pose) meter->lieMeterPoses[pose] = root.AddChild("mark", {float(pose - 1), 0, 0});
    const std::vector<std::string> his{"Talk", "Pass", "Charge", "Cry", "Believe"};
    meter->charAnim = AddBlankAnimator(root.AddChild("man"), his);
    meter->kaskAnim = AddBlankAnimator(root.AddChild("helmet"), his);
    meter->womanAnim = AddBlankAnimator(root.AddChild("woman"), {"Happy", "Cry"});
    for (Ref<Object>& bubble : meter->bubble) bubble = AddHidden(root, "bubble");
    for (Ref<Object>* hidden : {&meter->buttonPanel, &meter->narrattiveButtons, &meter->electricVfx, &meter->evilLaugh,
                                &meter->sadEmoji, &meter->trueEmoji, &meter->winCharsSounds, &meter->failCharsSounds}) {
      *hidden = AddHidden(root);
    }
    meter->source = root.Add<AudioSource>();
    meter->manSource = root.AddChild("voice").Add<AudioSource>();
    // The source has no clip, so the sparks must not depend on a sound being there.
    meter->electric = root.AddChild("shock").Add<AudioSource>();
    meter->truths = {false, true, true};
    root.Show();
  }

  /// Waits for the answers, and gives one twice over.
  void Answer(void (LieMeter::*answer)()) {
    // The wait goes by the panel and not by a fixed time, so the tests need not know how long each
    // statement and reaction lasts. Both presses then fall in the same frame, the hardest case for
    // a guard against double answers.
    RunFor(0.2f);
    while (!meter->buttonPanel->IsShown()) RunFor(0.1f);
    ((*meter).*answer)();
    ((*meter).*answer)();
  }

  Ref<LieMeter> meter;
};

TEST_F(LieMeterTest, EachStatementIsAnsweredOnceAndTheFirstFinalChoiceAloneEndsTheDay) {
  // The truths are false, true, true, so disbelief here is right, belief in the second is right,
  // and disbelief in the third shocks an honest man.
  Answer(&LieMeter::DontBelieve);
  EXPECT_EQ(meter->bubbleCount, 1) << "a second press on the same statement does nothing";
  RunFor(0.6f);
  EXPECT_TRUE(meter->electricVfx->IsShown()) << "the sparks fly though the shock has no sound";
  Answer(&LieMeter::Believe);
  Answer(&LieMeter::DontBelieve);
  EXPECT_TRUE(meter->sadEmoji->IsShown()) << "shocking the truth";
  // Six presses for three statements leave the count at 3.
  EXPECT_EQ(meter->bubbleCount, 3);

  RunFor(2.6f);
  ASSERT_TRUE(meter->narrattiveButtons->IsShown());
  meter->Fail();
  // Win comes straight after Fail with no frame between, so the choice must be locked at the press
  // and not when its reaction ends.
  meter->Win();
  RunFor(LieMeter::kReaction + LieMeter::kPanelDelay + 0.5f);
  EXPECT_TRUE(meter->failCharsSounds->IsShown());
  EXPECT_FALSE(meter->winCharsSounds->IsShown());
  EXPECT_TRUE(GameManager::instance->FailUI->IsShown());
  EXPECT_FALSE(GameManager::instance->winUI->IsShown());
}

}  // namespace
}  // namespace vow
