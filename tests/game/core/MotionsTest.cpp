/*
 * Checks small moving parts of the interface and the world, from hints, drags and stamps to panels
 * and water, by stepping time and reading positions, scales and visibility. Each test builds its
 * own objects and shares only the fixture's clock and pointer. Times are checked shortly before
 * and after the moment at which something should happen, or once a motion has settled.
 */
#include "engine/render/MeshRenderer.h"
#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/ReturningHint.h"
#include "game/core/shell/Panels.h"
#include "game/core/tutorial/TutEffects.h"
#include "game/core/verdict/VerdictFeedback.h"
#include "game/core/water/WaterPlane.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using MotionsTest = UiTest;

TEST_F(MotionsTest, AHintGoesAtAPressAndReturnsAfterTheRelease) {
  // The hint is a plain member that nothing else updates, so a behaviour in the scene has to call
  // it every frame.
  struct Teacher : Behaviour {
    ReturningHint hint;
    void OnUpdate() override { hint.Update(); }
  };
  Object& finger = Add();
  finger.Hide();
  Add().Add<Teacher>().hint.Start({finger}, 1);
  RunFor(1.1f);
  EXPECT_TRUE(finger.IsShown());
  Press({5, 5});
  // The 3 s of holding do not count, as the wait of about 2 s starts at the release: still hidden
  // after 1.9 s, shown after 2.1 s.
  RunFor(3);
  Release();
  RunFor(1.9f);
  EXPECT_FALSE(finger.IsShown());
  RunFor(0.2f);
  EXPECT_TRUE(finger.IsShown());
}

TEST_F(MotionsTest, ADragMovesByThePointersMotionAtTheObjectsDepth) {
  const Camera& camera = AddCamera({0, 0, -5});
  Object& spoon = Add("spoon", {0.3f, 0.2f, 0});
  Press({100, 100});
  DragGrip grip;
  grip.Grab(spoon);
  MoveTo({300, 150});
  EXPECT_THAT(camera.WorldToScreen(grip.Target(spoon)) - camera.WorldToScreen(spoon.Position()),
              IsNear(Vec3(200, 50, 0), 0.1f));
  // The target lies beyond x = 0.4, so the box stops the spoon there. Its y stays 0.2 although the
  // pointer moved in that direction too.
  grip.Slide(spoon, 1000, {{-0.4f, -1}, {0.4f, 1}});
  EXPECT_THAT(spoon.Position(), IsNear(Vec3(0.4f, 0.2f, 0)));
}

TEST_F(MotionsTest, ALoopingHintHiddenInMidMotionStaysAtItsStart) {
  using enum TutEffects::Effects;
  for (const auto kind : {specificSlide, loopSlide, tap}) {
    Object& hand = Add();
    auto& effect = hand.Add<TutEffects>();
    effect.effects = kind;
    effect.targetDirectionX = 10;
    RunFor(1.5f);
    // Whether an effect changes the position or the scale, the sum shows it. At rest it is 0 + 1 =
    // 1.
    EXPECT_GT(hand.LocalPosition().x + hand.LocalScale().x, 3);
    hand.Hide();
    RunFor(2);
    EXPECT_EQ(hand.LocalPosition().x + hand.LocalScale().x, 1);
  }
}

TEST_F(MotionsTest, AStampReplaysFromItsStartAndHidesItsRoot) {
  Object& effect = Add();
  effect.Hide();
  auto& stamp = effect.AddChild("stamp", {0, 100, 0}).Add<DecisionEffect>();
  stamp.target = effect.AddChild("target");
  Frames(1);
  for (int verdict = 0; verdict < 2; ++verdict) {
    effect.Show();
    // Read before a frame has passed, so showing the root must itself put the stamp back to 100.
    // Without that the second round would begin at 0, where the first one ended.
    EXPECT_EQ(stamp.GetObject().LocalPosition().y, 100);
    RunFor(0.5f);
    EXPECT_EQ(stamp.GetObject().LocalPosition().y, 0);
    RunFor(1.1f);
    EXPECT_FALSE(effect.IsShown());
  }
}

TEST_F(MotionsTest, AnInfoPanelPopsInWithTimeStoppedAndClosesAfterReading) {
  auto& info = Add().Add<InfoPanelController>();
  info.panel = Add();
  info.panel->Add<UI_Anims>();
  info.panel->Hide();
  info.readTime = 2;
  Time().scale = 0;
  Frames(1);
  info.OpenPanel();
  // The pop-in runs although time stands still, but the 2 s of reading do not: after 3 s the panel
  // is still at full size.
  RunFor(3);
  EXPECT_EQ(info.panel->LocalScale().x, 1);
  Time().scale = 1;
  RunFor(2.4f);
  EXPECT_FALSE(info.panel->IsShown());
}

TEST_F(MotionsTest, APushOnTheWaterSpreadsAndDiesAway) {
  auto& water = Add("lake", {10, 0, 0}).Add<WaterPlane>();
  water.meshFilter = water.GetObject().Add<MeshRenderer>();
  water.dimension = 8;
  Frames(1);
  // The result is local to the lake at x = 10: -5 falls short of its edge and is held to 0, z =
  // 100 is held to the dimension 8, and the height is dropped.
  EXPECT_EQ(water.GetPoint({-5, 3, 100}), Vec3(0, 0, 8));
  // This is local x = 0, the rim, where a push sets nothing in motion.
  water.AddDeformingForce({10, 0, 4}, 1);
  EXPECT_THAT(water.velocities, testing::Each(0));

  water.AddDeformingForce({14.5f, 0, 4.5f}, 0.1f);
  Frames(1);
  EXPECT_NEAR(water.GetHeight({14.5f, 0, 4.5f}), 0.1f, 1e-5f);
  EXPECT_NEAR(water.GetHeight({14, 0, 4}), 0.1f, 1e-5f);
  RunFor(0.5f);
  // Two units away from the push, so the wave has travelled there.
  EXPECT_GT(water.GetHeight({12, 0, 4}), 0.01f);
  RunFor(60);
  EXPECT_NEAR(water.GetHeight({12, 0, 4}), 0, 1e-3f);

  water.octaves = {{.speed = {4, 4}, .scale = {3, 3}, .height = 1}};
  RunFor(2);
  MeshData drawn = water.mesh.Data();
  // The waves have to reach the data that is drawn as well, with normals that lean along x.
  water.meshFilter->deform(drawn);
  EXPECT_NE(drawn.vertices[10].normal.x, 0);
  EXPECT_EQ(drawn.vertices[10].position, water.verts[10]);
}

}  // namespace
}  // namespace vow
