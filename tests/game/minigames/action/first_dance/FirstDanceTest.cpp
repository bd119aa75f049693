/*
 * Drives the dance lesson with fed taps and checks how the pointer's place at a tap is scored. The
 * zone test needs no scene; the others wire a whole bar through AddDance, put the pointer at a
 * chosen x and tap. Scoring taps add points and shorten the sweep, a red one ends in the fail
 * panel, and enough points end in the win panel. Time is run on between taps because a turn has to
 * finish before the next tap counts.
 */
#include <gmock/gmock.h>

#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "game/minigames/action/first_dance/DanceLearnController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

using Zone = DanceLearnController::Zone;

// Distance from the centre decides, the same on both sides: 64.9 is still green, 65 and 170 are
// yellow, and 170.1 is red.
TEST(FirstDanceZones, EachEdgeBelongsToTheYellow) {
  const std::pair<float, Zone> cases[] = {
      {0, Zone::Green},    {64.9f, Zone::Green}, {-64.9f, Zone::Green}, {65, Zone::Yellow},   {-65, Zone::Yellow},
      {170, Zone::Yellow}, {-170, Zone::Yellow}, {170.1f, Zone::Red},   {-170.1f, Zone::Red}, {190, Zone::Red},
  };
  for (const auto& [x, zone] : cases) EXPECT_EQ(DanceLearnController::ZoneAt(x), zone) << "at " << x;
}

class FirstDanceTest : public GameTest {
 protected:
  /// A bar from -190 to 190 with the pointer at `x`, beside a button, in the leg toward the right.
  DanceLearnController& AddDance(float x) {
    Object& object = Root().AddChild("dance");
    auto& dance = object.Add<DanceLearnController>();
    // Kept off while its parts are wired and turned on as the last step, so it does not run with
    // half its fields empty.
    dance.SetEnabled(false);
    dance.hapticSource = object.Add<HapticSource>();
    dance.source = object.Add<AudioSource>();
    dance.mainChar = dance.womanAnim = AddBlankAnimator(object, {"Turn", "Left", "Right", "Fail"});
    Object& canvas = AddScreenCanvas(Root(), "canvas");
    canvas.Hide();
    dance.canvas = canvas;
    dance.PointPose = AddElement(canvas, "pointer", {.at = {x, 0}});
    dance.posleft = AddElement(canvas, "left end", {.at = {-190, 0}});
    dance.posright = AddElement(canvas, "right end", {.at = {190, 0}});
    dance.fillImage = AddImage(canvas, "fill", RoundedRect{});
    dance.finishCam = AddHidden(Root());
    button = AddElement(canvas, "skip", {.anchor = anchor::kTopLeft, .size = {200, 200}, .pivot = anchor::kTopLeft})
                 .Add<Button>();
    dance.SetEnabled(true);
    Frames(1);
    return dance;
  }

  // The release is fed after the frame, so the dance meets it in the next frame the caller runs.
  // The default point lies clear of the 200 by 200 button in the top left corner.
  void Tap(Vec2 at = {540, 900}) {
    TheInput().FeedPress(at);
    Frames(1);
    TheInput().FeedRelease(at);
  }
  static float PointerX(const DanceLearnController& dance) { return dance.PointPose->LocalPosition().x; }

  Ref<Button> button;
};

TEST_F(FirstDanceTest, AGreenTapScoresHoldsThePointerAndTakesNoSecondTapUntilTheTurnIsDone) {
  OpenDay(52);
  DanceLearnController& dance = AddDance(0);
  dance.pointSpeed = 1e6f;  // Next to still.
  Tap();
  EXPECT_EQ(dance.Point, 20);
  // Both numbers are whole and small enough for a float to hold exactly, so plain equality works.
  EXPECT_EQ(dance.pointSpeed, 1e6f - 5);
  const float held = PointerX(dance);
  RunFor(1);
  Tap();
  EXPECT_EQ(dance.Point, 20) << "a tap during the turn";
  EXPECT_EQ(PointerX(dance), held);
  RunFor(1.4f);
  Tap();
  EXPECT_EQ(dance.Point, 40);
}

TEST_F(FirstDanceTest, TheSweepKeepsAFloorHoweverManyScoringTaps) {
  OpenDay(52);
  DanceLearnController& dance = AddDance(0);
  // A scoring tap takes 5 off, so 4 would drop to -1 at the first tap if there were no floor.
  dance.pointSpeed = 4;
  dance.Point = -1000;  // So that it never wins.
  for (int turn = 0; turn < 3; ++turn) {
    // Back to the middle, so that each of the three taps lands in the green.
    dance.PointPose->SetLocalPosition({0, 0, 0});
    Tap();
    RunFor(2.4f);
  }
  EXPECT_EQ(dance.pointSpeed, DanceLearnController::kFastestSweep);
  const float from = PointerX(dance);
  Frames(5);
  EXPECT_NE(PointerX(dance), from) << "the pointer still sweeps";
  // Needed beside the check above: a NaN differs from any number, so a broken position would pass
  // as movement.
  EXPECT_TRUE(std::isfinite(PointerX(dance)));
}

TEST_F(FirstDanceTest, APressOnAButtonIsNoStep) {
  OpenDay(52);
  // At 180 the pointer is in the red, so a press taken for a step would show up as a fail.
  DanceLearnController& dance = AddDance(180);
  Tap({50, 1870});
  Frames(2);
  EXPECT_FALSE(dance.red);
  EXPECT_FALSE(dance.press);
  EXPECT_TRUE(dance.canvas->IsShown());
}

TEST_F(FirstDanceTest, ARedTapFailsOnceAndAWinTakesNoMoreTaps) {
  OpenDay(52);
  DanceLearnController& dance = AddDance(180);
  Tap();
  EXPECT_FALSE(dance.canvas->IsShown());
  RunFor(2.2f);
  EXPECT_TRUE(Require<GameManager>().FailUI->IsShown());

  OpenDay(52);
  DanceLearnController& won = AddDance(0);
  // One green tap adds 20 and brings this to 100, which finishes the dance.
  won.Point = 80;
  Tap();
  Frames(1);
  EXPECT_TRUE(won.finish);
  // Moved into the red after the win, so a further tap that still counted would bring up the fail
  // panel.
  won.PointPose->SetLocalPosition({180, 0, 0});
  RunFor(2.5f);
  Tap();
  RunFor(3);
  EXPECT_TRUE(Require<GameManager>().winUI->IsShown());
  EXPECT_FALSE(Require<GameManager>().FailUI->IsShown());
}

}  // namespace
}  // namespace vow
