/*
 * Plays the guides and hints that teach the player: the paged cat guide, a delayed hint, the skip
 * button of a talk and looping hand motions. Each is run past its timers and then pressed or
 * hidden, to see what remains on the screen.
 */
#include "engine/animation/Timeline.h"
#include "game/core/tutorial/TutEffects.h"
#include "game/core/tutorial/Tutorials.h"
#include "support/GameTest.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using TutorialsTest = UiTest;

TEST_F(TutorialsTest, TheCatTurnsItsPagesAndEndsByClosingOrOnTheFinger) {
  for (const bool isFinger : {false, true}) {
    Image& backdrop = AddBlankImage(root);
    Object& panel = backdrop.GetObject();
    auto& guide = panel.Add<CatTutorial>();
    guide.texts = {panel.AddChild("first"), AddHidden(panel), AddHidden(panel)};
    guide.cat = AddHidden(panel);
    guide.finger = AddHidden(panel);
    guide.isFinger = isFinger;
    guide.openTimer = guide.closeTimer = 1;
    RunFor(0.9f);
    EXPECT_FALSE(guide.cat->IsShown());
    RunFor(0.7f);
    EXPECT_TRUE(guide.cat->IsShown());
    EXPECT_FLOAT_EQ(backdrop.color.a, 0.85f);

    // Between the button and the timer the first two pages go. The last one stays until the press
    // below, which ends the guide.
    guide.SkipBTN();
    guide.StartRoutine(guide.AutoClose());
    RunFor(3);
    EXPECT_FALSE(guide.texts[0]->IsShown() || guide.texts[1]->IsShown());
    EXPECT_TRUE(guide.texts[2]->IsActive());

    guide.SkipBTN();
    EXPECT_FALSE(guide.cat->IsActive() || backdrop.IsLive());
    EXPECT_EQ(guide.finger->IsActive(), isFinger);
  }
}

TEST_F(TutorialsTest, APressPutsADelayedHintOffButNeverTakesItAway) {
  auto& teacher = Add().Add<All_TutorialController>();
  teacher.tut = AddHidden(root);
  teacher.openDelay = 1;
  // Held from before the hint was due. It comes about two seconds after the release, longer than
  // its first delay of 1.
  Press({5, 5});
  RunFor(3);
  Release();
  RunFor(1.9f);
  EXPECT_FALSE(teacher.tut->IsShown());
  RunFor(0.2f);
  Tap({5, 5});
  EXPECT_TRUE(teacher.tut->IsShown());
}

TEST_F(TutorialsTest, TheTalkSkipJumpsAheadOrGoesWhenTheTalkIsOver) {
  for (const bool pressed : {true, false}) {
    auto& timeline = Add().Add<Timeline>();
    timeline.clip.Lasts(10);
    auto& skip = Add().Add<TimelineSkipTalk>();
    skip.timeline = timeline;
    skip.targetTime = 3;
    RunFor(2);
    EXPECT_TRUE(skip.GetObject().IsShown());
    // Pressed at second 2, the talk jumps to 3 and reaches 4.5 after another 1.5 seconds. Left
    // alone it reaches 3.5, has passed 3 by itself, and the button goes as well.
    if (pressed) skip.JumpToTime();
    RunFor(1.5f);
    EXPECT_FALSE(skip.GetObject().IsShown());
    EXPECT_NEAR(timeline.Time(), pressed ? 4.5f : 3.5f, 0.05f);
  }
}

TEST_F(TutorialsTest, ALoopingHintHiddenInMidMotionStaysAtItsStart) {
  using enum TutEffects::Effects;
  for (const auto kind : {specificSlide, loopSlide, tap}) {
    Object& hand = Add();
    auto& effect = hand.Add<TutEffects>();
    effect.effects = kind;
    effect.targetDirectionX = 10;
    RunFor(1.5f);
    // A slide changes the position and a tap the scale, so the sum catches either. At rest it is 0
    // + 1 = 1, and a hidden hand must return to exactly that.
    EXPECT_GT(hand.LocalPosition().x + hand.LocalScale().x, 3);
    hand.Hide();
    RunFor(2);
    EXPECT_EQ(hand.LocalPosition().x + hand.LocalScale().x, 1);
  }
}

}  // namespace
}  // namespace vow
