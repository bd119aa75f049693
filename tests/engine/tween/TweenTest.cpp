/*
 * Starts tweens on plain objects, advances the engine by frames of a sixtieth of a second and
 * compares the objects with values worked out by hand. Values on the way are compared with a
 * tolerance, while many end values must match exactly. The clock's scale is changed directly to
 * tell game time from unscaled time.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

namespace vow {
namespace {

using TweenTest = EngineTest;

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // Relies on OutBounce being the last curve; one added after it would go untested.
  for (int ease = 0; ease <= int(Ease::OutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(Ease(ease), step / 1000.f), Eased(Ease(ease), (step + 1) / 1000.f), 0.02f) << ease;
    }
  }
  EXPECT_GT(Eased(Ease::OutBack, 0.6f, 4), Eased(Ease::OutBack, 0.6f) + 0.1f);
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayEasesOutAndCompletesOnTimeWhileHidden) {
  Object& object = Add();
  int completions = 0;
  tween::MoveX(object, 6, 1).Delay(0.5f).OnComplete([&] { ++completions; });
  RunFor(0.25f);
  object.SetPosition({2, 7, 0});
  object.Hide();
  RunFor(0.75f);
  // Half of the second has passed since the delay. The start was read as 2, and the default ease
  // is at 3/4 there: 2 + 0.75 * 4 = 5.
  EXPECT_THAT(object.Position(), IsNear(Vec3(5, 7, 0)));
  Frames(29);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object.Position(), Vec3(6, 7, 0));
}

TEST_F(TweenTest, TheNewestHasTheLastWordUntilItEnds) {
  Object& object = Add();
  tween::MoveX(object, 10, 2).Ease(Ease::Linear);
  tween::MoveX(object, -1, 1);
  RunFor(1);
  EXPECT_EQ(object.Position().x, -1);
  // The older tween ran on underneath, so at 1.5 of its 2 seconds it puts x at 7.5.
  RunFor(0.5f);
  EXPECT_NEAR(object.Position().x, 7.5f, 1e-3f);
}

TEST_F(TweenTest, DiesWithItsTargetAndItsCallbackWithItsOwner) {
  Object& target = Add();
  Object& survivor = Add();
  Object& owner = Add();
  const Tween lost = tween::Scale(target, 2, 1).OnComplete([] { ADD_FAILURE(); });
  // Here the owner guards only the callback, so the tween itself still brings the survivor to
  // scale 2.
  Guarded(&owner, [&] { tween::Scale(survivor, 2, 1).OnComplete([] { ADD_FAILURE(); }); });
  target.Destroy();
  owner.Destroy();
  RunFor(1);
  EXPECT_FALSE(lost.Play().IsActive());
  EXPECT_EQ(survivor.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, PausesPlaysAndIgnoresTheTimeScaleOnlyWhenAsked) {
  Object& object = Add();
  float scaled = 0, unscaled = 0;
  const Tween fill = tween::Field(object, scaled, 1, 2).Pause();
  RunFor(1);
  fill.Play();
  RunFor(0.5f);
  engine.clock.scale = 0;
  tween::Field(object, unscaled, 1, 1).Unscaled();
  RunFor(1);
  EXPECT_NEAR(fill.Elapsed(), 0.5f, 1e-3f);
  EXPECT_EQ(unscaled, 1);
  tween::PauseAll(object);
  EXPECT_FALSE(fill.IsPlaying());
}

TEST_F(TweenTest, SpeedBasedYoyoComesHome) {
  Object& object = Add();
  // With SpeedBased the 10 is units per second. The way is 5 long, so each of the two legs takes
  // half a second.
  const Tween trip = tween::LocalMove(object, {0, 3, 4}, 10).SpeedBased().Yoyo(2);
  RunFor(0.5f);
  EXPECT_THAT(object.Position(), IsNear(Vec3(0, 3, 4)));
  RunFor(0.5f);
  EXPECT_THAT(object.Position(), IsNear(Vec3(0)));
  EXPECT_FALSE(trip.IsActive());
}

TEST_F(TweenTest, RotateTakesTheShortWayAndSpinTheLongOne) {
  Object& rotated = Add();
  Object& spun = Add();
  Object& facing = Add();
  tween::Rotate(rotated, {0, 300, 0}, 1).Ease(Ease::Linear);
  tween::Spin(spun, {0, 300, 0}, 1).Ease(Ease::Linear);
  tween::Face(facing, {1, 5, 0}, 0.5f);
  RunFor(0.5f);
  // From 0 to 300 the short way is 60 degrees backwards, and half of it ends at 330.
  EXPECT_NEAR(rotated.Euler().y, 330, 0.1f);
  EXPECT_NEAR(spun.Euler().y, 150, 0.1f);
  EXPECT_THAT(facing.Forward(), IsNear(kRight));
}

TEST_F(TweenTest, JumpsPeakAboveTheLineAndPunchesEndExactlyWhereTheyBegan) {
  Object& object = Add();
  object.SetLocalScale(0.7f);
  tween::Jump(object, {4, 2, 0}, 3, 1, 1);
  tween::PunchScale(object, Vec3(0.2f), 1, 5, 0.5f);
  float low = 1, high = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    Frames(1);
    low = std::min(low, object.LocalScale().x);
    high = std::max(high, object.LocalScale().x);
    if (frame == 30) {
      // Halfway along the line y is 1, and the jump adds its full height of 3.
      EXPECT_THAT(object.Position(), IsNear(Vec3(2, 4, 0)));
    }
  }
  EXPECT_NEAR(high, 0.9f, 0.01f);
  EXPECT_NEAR(low, 0.62f, 0.01f);
  EXPECT_EQ(object.LocalScale(), Vec3(0.7f));
}

}  // namespace
}  // namespace vow
