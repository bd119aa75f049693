/*
 * Records the lifecycle callbacks of Probe components as words in a string and compares their
 * exact order. Told returns the string and empties it, so each expectation covers only what
 * happened since the last one. The tests walk through building and loading scenes, showing and
 * hiding, destruction, templates, physics steps and reparenting. Frames matter, since some
 * callbacks come at once and others wait for the next frame or its end.
 */
#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Comes before the engine among the bases, since components write to it until the engine is gone.
struct Story {
  std::string story;
  // Takes the notes of probes whose callbacks a test does not want to compare.
  std::string aside;
  std::function<void(Scene&)> build = [](Scene&) {};

  std::string Told() { return std::exchange(story, {}); }
};

class LifecycleTest : public Story, public EngineTest {
 protected:
  LifecycleTest()
      : EngineTest({.scenes = {{"built", [this](Scene& scene) { build(scene); }}, {"bare", [](Scene&) {}}}}) {}
};

TEST_F(LifecycleTest, ASceneIsBuiltWholeAndThenWakes) {
  build = [&](Scene& scene) {
    scene.Add("a").Add<Probe>(story, "a.");
    scene.Add("b").Add<Probe>(story, "b.").SetEnabled(false);
    Object& late = scene.Add("c");
    late.Add<Probe>(story, "c.");
    late.Hide();
    story += "built ";
  };
  engine.LoadScene(0);
  Frames(2);
  // Nothing wakes until the builder returns. A disabled component is created but not enabled, and
  // one on a hidden object is not even created until it is shown.
  EXPECT_EQ(Told(), "built a.create b.create a.enable a.start ");

  EXPECT_EQ(FindAll<Probe>().size(), 2);
  FindAll<Probe>(Search::IncludeHidden).back()->GetObject().Show();
  EXPECT_EQ(Told(), "c.create c.enable ");
}

TEST_F(LifecycleTest, AComponentFollowsItsFlagAndItsParentsAndStartsOnce) {
  Object& parent = Add();
  auto& probe = parent.AddChild("child").Add<Probe>(story);
  // An empty action is enough to make the probe note its updates.
  probe.onUpdate = [] {};
  Frames(1);
  parent.Hide();
  Frames(1);
  parent.Show();
  probe.SetEnabled(false);
  probe.SetEnabled(true);
  Frames(1);
  // Showing and enabling again bring "enable" each time, but "start" comes once.
  EXPECT_EQ(Told(), "create enable start update disable enable disable enable update ");
}

TEST_F(LifecycleTest, HidingItselfWhileCreatedPutsOffTheRest) {
  Object& object = Add();
  object.Add<Probe>(story, "a.").onCreate = Hiding(object);
  object.Add<Probe>(story, "b.");
  Frames(1);
  // The hiding takes effect between two components: b is not created and a is not enabled. Showing
  // goes on from there, so a is not created again.
  EXPECT_EQ(Told(), "a.create ");
  object.Show();
  EXPECT_EQ(Told(), "b.create a.enable b.enable ");
}

TEST_F(LifecycleTest, DestructionEmptiesLinksAndFollowingOneIsReportedByName) {
  Object& doomed = Add();
  const Ref link = doomed.AddChild("child").Add<Probe>(story);
  const Action binding = Call(*link, &Probe::Ring);
  Add("user").Add<Probe>(aside).onUpdate = [link] { link->Knock(); };
  // Destroying twice counts once, and the object lives to the end of the frame, which is why
  // "knock" still comes before "disable".
  doomed.Destroy();
  doomed.Destroy();
  Frames(1);
  EXPECT_EQ(Told(), "create enable start knock disable destroy ");
  // New objects may reuse the freed places, and the old link must stay empty instead of finding
  // them.
  Add("takes the freed slots").Add<Probe>(aside);
  EXPECT_FALSE(link);
  // A bound call to a destroyed target does nothing and reports nothing; only the direct use of
  // the empty link in the user's update gives an error.
  binding();
  Frames(1);
  EXPECT_EQ(Told(), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe on user: followed an empty link")));
}

TEST_F(LifecycleTest, ALoadInsideACallbackWaitsForTheEndOfTheFrameAndTheLastWins) {
  Add().Add<Probe>(story, "a.").onUpdate = [&] { engine.LoadScene(0); };
  Add().Add<Probe>(story, "b.").onUpdate = [&] { engine.LoadScene(1); };
  auto& kept = Add().Add<Probe>(story, "kept.");
  kept.onCreate = [&] { kept.GetObject().MakePersistent(); };
  Frames(1);
  // Both updates finish before the change, and all are disabled before the first is destroyed. The
  // persistent probe is in neither list.
  EXPECT_THAT(Told(), testing::EndsWith("a.update b.update a.disable b.disable a.destroy b.destroy "));
  EXPECT_EQ(engine.ActiveScene().Name(), "bare");
  EXPECT_THAT(FindAll<Probe>(), ElementsAre(&kept));

  engine.LoadScene(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene 2")));
}

TEST_F(LifecycleTest, ABackgroundLoadSleepsUntilItIsPrepared) {
  build = [&](Scene& scene) { scene.Add("a").Add<Probe>(story); };
  float prepared = 0.5f;
  engine.prepareScene = [&](Scene&) { return prepared; };
  const auto load = engine.LoadSceneInBackground(0);
  Frames(5);
  // Preparation fills the first 0.9 of the progress: 0.5 * 0.9 = 0.45. Even when fully prepared,
  // the scene wakes only on the following frame.
  EXPECT_FLOAT_EQ(load->progress, 0.45f);
  prepared = 1;
  Frames(1);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(Told(), "");
  Frames(1);
  EXPECT_TRUE(load->done);
  EXPECT_EQ(Told(), "create enable ");
}

TEST_F(LifecycleTest, ATemplateWakesWithItsFieldsSet) {
  Instantiate([&](Object& parent) -> Object& {
    Object& made = parent.AddChild("made");
    made.Add<Probe>(story).onCreate = [&] { story += "set "; };
    return made;
  });
  // Waking waits until the template function returns; otherwise "create" would run before onCreate
  // was set, and "set" would be lacking.
  EXPECT_EQ(Told(), "create set enable ");
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTime) {
  int steps = 0;
  engine.AddStep(Phase::Physics, [&] { ++steps; });
  // At scale 1 there is one step a frame. At 1.55 the remainder must carry over from frame to
  // frame to give 600 * 1.55 = 930.
  for (const auto& [scale, expected] : {std::pair{1.f, 600}, {0.f, 0}, {1.55f, 930}, {0.5f, 300}}) {
    steps = 0;
    Time().scale = scale;
    Frames(600);
    EXPECT_EQ(steps, expected);
  }
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  Object& parent = Add("parent", {1, 2, 3});
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(2);
  Object& child = parent.AddChild("child", {0, 0, 1}, {30, 0, 0});
  // The offset (0, 0, 1) doubles to 2 and turns by 90 degrees onto +x, so the child stands at (1 +
  // 2, 2, 3).
  EXPECT_THAT(child.Position(), IsNear(Vec3(3, 2, 3)));
  child.SetParent(nullptr);
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(3, 2, 3)));
  EXPECT_THAT(child.LocalEuler(), IsNear(Vec3(30, 90, 0)));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
  child.SetParent(&parent);
  parent.SetPosition({});
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, 0)));
}

}  // namespace
}  // namespace vow
