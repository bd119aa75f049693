/*
 * Drives an animator and a timeline over simulated time and reads the result from where a prop
 * stands. Most clips hold the prop at an x of their own, so its position tells which clip is
 * playing. Named parameters start and end clips, and events write letters into a string whose
 * order is then compared.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  /// A clip that holds the prop at `x` for a second.
  Clip& Pose(std::string name, float x) { return animator.Add(std::move(name)).Move(prop, {{1, {x, 0, 0}}}); }
  float XAfter(float seconds) {
    RunFor(seconds);
    return prop.Position().x;
  }

  Object& prop = Add("prop");
  Animator& animator = prop.Add<Animator>();
};

TEST_F(AnimatorTest, TheLatestWinsAndGivesWayToTheOneBefore) {
  Pose("Idle", 0).Tag("Calm");
  Pose("Cry", 1);
  Pose("Talk", 2).Loop();
  Frames(1);
  animator.SetBool("Cry", true);
  // Idle holds 0 and Cry 1, so 0.5 after 0.1 seconds means a fade of 0.2 seconds.
  EXPECT_NEAR(XAfter(0.1f), 0.5f, 1e-3f) << "half way through the cross-fade";
  animator.SetBool("Talk", true);
  // Cry is already on, so setting it again does not put it ahead of Talk.
  animator.SetBool("Cry", true);
  EXPECT_EQ(XAfter(3), 2);
  animator.SetBool("Talk", false);
  EXPECT_EQ(XAfter(0.5f), 1);
  // A trigger plays the clip through once, even one that loops: Talk still holds at 0.9 seconds
  // and has given way to Cry by 1.4.
  animator.SetTrigger("Talk");
  EXPECT_EQ(XAfter(0.9f), 2);
  EXPECT_EQ(XAfter(0.5f), 1);
  EXPECT_FALSE(animator.HasTag("Calm"));
  animator.SetBool("Cry", false);
  EXPECT_EQ(XAfter(0.5f), 0);
  EXPECT_TRUE(animator.HasTag("Calm"));
}

TEST_F(AnimatorTest, ChainsStaysAndPicksVariantsAndOverrides) {
  Pose("Attack", 1).VariantFrom("Kind").Then("Down");
  Pose("Attack1", 2).Then("Down");
  Pose("Down", 3).Stay();
  animator.SetTrigger("Attack");
  // Set after the trigger but before the next frame, and still in time to choose: "Attack" with
  // Kind 1 becomes "Attack1".
  animator.SetInt("Kind", 1);
  EXPECT_EQ(XAfter(0.5f), 2);
  EXPECT_EQ(XAfter(5), 3);
  const auto overrides = std::make_shared<ClipSet>();
  overrides->Add("Down").Move(prop, {{0, {4, 0, 0}}});
  // Replaces a clip that is already playing: Down has stayed at 3 and now goes to 4.
  animator.SetOverrides(overrides);
  EXPECT_EQ(XAfter(0.5f), 4);
}

TEST_F(AnimatorTest, EventsFireOnceALoopAndWaitWhileTheSpeedIsZero) {
  std::string heard;
  // Speed starts at 0, so the event at time 0 fires once and the clip then stands still.
  animator.Add("Idle").At(0, [&] { heard += 'a'; }).At(1, "End").SpeedFrom("Speed", 0).Loop();
  animator.On("End", [&] { heard += 'z'; });
  RunFor(2);
  EXPECT_EQ(heard, "a");
  animator.SetFloat("Speed", 2);
  // At speed 2 this covers 2.5 seconds of a one-second clip. Its end passes twice, adding "za"
  // each time to the first "a".
  RunFor(1.25f);
  EXPECT_EQ(heard, "azaza");
}

TEST_F(AnimatorTest, AnEventMayHideItsObjectWhichStartsAfreshWhenShown) {
  animator.Add("Idle").Move(prop, {{0, {}}, {1, {1, 0, 0}, Ease::Linear}});
  // The second event falls due at the same moment, but must not fire once the first has hidden the
  // object.
  Pose("Leave", 5).At(0.5f, Hiding(prop)).At(0.5f, [] { ADD_FAILURE(); });
  animator.SetBool("Leave", true);
  RunFor(1);
  prop.Show();
  // Leave is forgotten along with the hiding. Idle runs from its beginning, and a quarter of a
  // second gives 0.25.
  EXPECT_NEAR(XAfter(0.25f), 0.25f, 1e-3f);
}

TEST_F(AnimatorTest, UnknownNamesAreReported) {
  animator.SetBool("Fly", false);
  animator.SetTrigger("Flyer");
  animator.SetFloat("FlySpeed", 1);
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("Fly"))));
}

TEST_F(AnimatorTest, ATimelinePlaysWhenShownSkipsSignalsOnSeekingAndLetsGoWhenHidden) {
  Pose("Walk", 1);
  Object& cutScene = Add("cut-scene");
  Object& bubble = Add("bubble");
  cutScene.Hide();
  auto& timeline = cutScene.Add<Timeline>();
  std::string heard;
  timeline.clip.Show(bubble, 0, 1).Show(bubble, 4, 5).At(2, [&] { heard += "2"; }).At(4.5f, [&] { heard += "4"; });
  timeline.Hold(animator, "Walk", 3).finished.Add([&] { heard += "end"; });
  // Time spent hidden does not count, so the timeline starts at 0 when it is shown.
  RunFor(3);
  cutScene.Show();
  RunFor(1.5f);
  EXPECT_FALSE(bubble.IsShown());
  // Jumps from 1.5 to 4 past the signal at 2, which stays unheard. What lasts is put right all the
  // same: the bubble is due from 4 to 5, and Walk is held from 3 on.
  timeline.Seek(4);
  Frames(1);
  EXPECT_TRUE(bubble.IsShown());
  EXPECT_TRUE(animator.GetBool("Walk"));
  RunFor(3);
  EXPECT_EQ(heard, "4end");
  cutScene.Hide();
  EXPECT_FALSE(animator.GetBool("Walk"));
  cutScene.Show();
  // Shown again, it plays from the start, so this time the signal at 2 is heard.
  RunFor(2);
  EXPECT_EQ(heard, "4end2");
}

}  // namespace
}  // namespace vow
