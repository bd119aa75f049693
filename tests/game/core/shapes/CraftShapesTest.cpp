/*
 * Checks the shared pieces of the craft levels: the scrub gesture, the entrance movements and the
 * bar of step icons. An entrance takes the pose an object has when it starts as its goal, moves
 * the object away to a starting point and brings it back after its delay. The tests therefore
 * place the object and set the kind, delay and speed before the first frame. They compare the pose
 * at the start, on the way and at rest, with small margins around the expected times.
 */
#include "engine/camera/CameraRig.h"
#include "engine/ui/Image.h"
#include "game/core/shapes/DragScrub.h"
#include "game/core/shapes/EntranceEffect.h"
#include "game/core/shapes/ProcessIndicators.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using CraftShapesTest = UiTest;

TEST_F(CraftShapesTest, AScrubCountsOnlyFramesThatMoveTheWantedWay) {
  struct Scrubber : Behaviour {
    DragScrub scrub;
    int moving = 0;
    // Update runs once a frame and its answer is added as 0 or 1, so the total is the number of
    // frames that counted as scrubbing.
    void OnUpdate() override { moving += scrub.Update(Pointer(), DragWay::Up); }
  };
  auto& scrubber = Add().Add<Scrubber>();
  Press({100, 100});
  Frames(10);
  EXPECT_EQ(scrubber.moving, 0) << "a finger that stands still";
  MoveTo({100, 300}, 5);
  EXPECT_EQ(scrubber.moving, 5);
  // Ten more frames of motion, none of them upward, so the total has to stay at 5.
  MoveTo({100, 100}, 5);
  MoveTo({400, 100}, 5);
  EXPECT_EQ(scrubber.moving, 5) << "down and sideways";
  Release();
  EXPECT_FALSE(scrubber.scrub.IsMoving());
}

TEST_F(CraftShapesTest, AFingerAlreadyDownGivesNoFirstFrameOfMotion) {
  Press({100, 100});
  MoveTo({100, 400}, 1);
  // Made after the finger has already travelled 300 pixels. It has no earlier position of its own
  // to measure from, so that jump must not be taken for a stroke; by the next frame the finger is
  // still.
  DragScrub scrub;
  EXPECT_FALSE(scrub.Update(Pointer(), DragWay::Up));
  Frames(1);
  EXPECT_FALSE(scrub.Update(Pointer(), DragWay::Up));
}

TEST_F(CraftShapesTest, ARollSlidesUpIntoItsPlaceAndIsThrownOffHidden) {
  Object& parent = Add("table", {1, 0, 0});
  Object& roll = parent.AddChild("roll", {0.5f, 0.2f, 0});
  // Hidden while the fields are set, so that the entrance begins at Show with its kind and delay
  // in place.
  roll.Hide();
  auto& effect = roll.Add<EntranceEffect>();
  effect.effects = Entrance::SlideUp;
  effect.delay = 1;
  roll.Show();
  Frames(1);
  // Two units under its place, 0.2 - 2 = -1.8, in the parent's space: the table's own x of 1 does
  // not enter into it.
  EXPECT_THAT(roll.LocalPosition(), IsNear(Vec3(0.5f, -1.8f, 0)));
  RunFor(1 + 3.1f);
  EXPECT_THAT(roll.LocalPosition(), IsNear(Vec3(0.5f, 0.2f, 0)));
  EXPECT_THAT(roll.LocalEuler(), IsNear(Vec3(0), 0.01f));

  effect.StartRoutine(effect.DisableEffect());
  RunFor(1.6f);
  EXPECT_FALSE(roll.IsShown());
}

TEST_F(CraftShapesTest, ADropComesDownTenUnitsAndSettles) {
  Object& sticker = Add("sticker", {0, 1, 0});
  // A scale other than one shows that the drop gives back the object's own size.
  sticker.SetLocalScale(0.5f);
  auto& effect = sticker.Add<EntranceEffect>();
  effect.effects = Entrance::Drop;
  Frames(1);
  // It starts at 1 + 10 = 11; the bound of 9 leaves room for the frame already played.
  EXPECT_GT(sticker.Position().y, 9);
  RunFor(0.5f + 1.1f);
  EXPECT_THAT(sticker.Position(), IsNear(Vec3(0, 1, 0)));
  EXPECT_THAT(sticker.LocalScale(), IsNear(Vec3(0.5f)));
}

TEST_F(CraftShapesTest, APotionLeapsInFromAfarAndLeavesForItsExit) {
  Object& potion = Add("potion", {1, 2, 3});
  auto& effect = potion.Add<EntranceEffect>();
  effect.effects = Entrance::LocalJump;
  effect.delay = 1;
  Frames(2);
  // The potion is held at the far point while its delay runs, so it is not seen standing in its
  // place before the leap.
  EXPECT_THAT(potion.Position(), IsNear(EntranceEffect::kLeapFrom));
  RunFor(1 + 2.1f);
  EXPECT_THAT(potion.Position(), IsNear(Vec3(1, 2, 3)));
  EXPECT_THAT(potion.LocalScale(), IsNear(Vec3(1), 0.01f));

  effect.StartRoutine(effect.OutMovement({-4, 0, 0}));
  RunFor(0.9f);
  EXPECT_THAT(potion.Position(), IsNear(Vec3(1, 2, 3))) << "it waits its delay";
  RunFor(5.2f);
  EXPECT_THAT(potion.Position(), IsNear(Vec3(-4, 0, 0)));
}

TEST_F(CraftShapesTest, ASkullFallsFromHighAboveAndJoltsTheViewAsItLands) {
  RigOf(AddCamera({0, 1, -5}));
  Object& skull = Add("skull", {0.5f, 0, 0});
  auto& effect = skull.Add<EntranceEffect>();
  effect.effects = Entrance::FallDown;
  effect.delay = 0.5f;
  int landings = 0;
  // Counts landings to show that the event comes once, and not before the skull is down.
  effect.landed.Add(skull, [&] { ++landings; });
  Frames(1);
  EXPECT_THAT(skull.Position(), IsNear(EntranceEffect::kFallFrom));
  RunFor(0.45f);
  EXPECT_EQ(landings, 0);
  RunFor(0.35f);
  EXPECT_THAT(skull.Position(), IsNear(Vec3(0.5f, 0, 0)));
  EXPECT_EQ(landings, 1);
}

TEST_F(CraftShapesTest, APropRisesAtItsOwnSpeedEachTimeItIsShown) {
  Object& rack = Add("rack", {0, 1, 0});
  rack.Hide();
  auto& effect = rack.Add<EntranceEffect>();
  effect.effects = Entrance::Rise;
  effect.effectSpeed = 5;
  // The second round shows that the goal is kept: the rack must return to y 1, not to a height
  // left over from the first rise.
  for (int time = 0; time < 2; ++time) {
    rack.Show();
    Frames(1);
    EXPECT_LT(rack.LocalPosition().y, -8);
    // From -10 to 1 is 11 units, which takes 2.2 seconds at 5 a second. After 1.5 seconds it is
    // still on its way, and after 2.3 it has arrived.
    RunFor(1.5f);
    EXPECT_LT(rack.LocalPosition().y, 0.9f) << "eleven units at five a second take over two";
    RunFor(0.8f);
    EXPECT_THAT(rack.LocalPosition(), IsNear(Vec3(0, 1, 0)));
    rack.Hide();
  }
}

TEST_F(CraftShapesTest, TheStepBarStandsInForTheBannerAndLightsOneStep) {
  Object& banner = Add("banner");
  Object& bar = Add("bar");
  bar.Hide();
  auto& steps = Add("steps").Add<ProcessIndicators>();
  steps.processParent = bar;
  steps.dayUi = banner;
  steps.defaultBG = RoundedRect{};
  // The radius only has to differ from the default, so that the two backgrounds compare as
  // unequal.
  steps.selectedBG = RoundedRect{.radius = 9};
  for (int step = 0; step < 3; ++step) steps.indicators.emplace_back(AddImage(canvas, "icon", RoundedRect{}));
  Frames(1);
  EXPECT_TRUE(bar.IsShown() && !banner.IsShown());

  steps.Process(1);
  RunFor(0.6f);
  EXPECT_THAT(steps.indicators[1]->GetObject().LocalScale(), IsNear(Vec3(1.3f)));
  EXPECT_THAT(steps.indicators[0]->GetObject().LocalScale(), IsNear(Vec3(1)));
  EXPECT_EQ(steps.indicators[1]->picture, steps.selectedBG);
  // Moving on must also undo the step before, both its size and its background, or two steps would
  // look current.
  steps.Process(2);
  RunFor(0.6f);
  EXPECT_THAT(steps.indicators[1]->GetObject().LocalScale(), IsNear(Vec3(1)));
  EXPECT_EQ(steps.indicators[1]->picture, steps.defaultBG);

  steps.CloseProcess();
  EXPECT_TRUE(!bar.IsShown() && banner.IsShown());
}

}  // namespace
}  // namespace vow
