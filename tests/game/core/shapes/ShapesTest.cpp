#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/ReturningHint.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using ShapesTest = UiTest;

TEST_F(ShapesTest, AHintGoesAtAPressAndReturnsAfterTheRelease) {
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
  RunFor(3);
  Release();
  RunFor(1.9f);
  EXPECT_FALSE(finger.IsShown());
  RunFor(0.2f);
  EXPECT_TRUE(finger.IsShown());
}

TEST_F(ShapesTest, AnIntroStartsOnceWhoeverStartsIt) {
  struct Opening : Behaviour {
    int walks = 0;
    void StartAndWalk() { intro.Start(*this, &Opening::Walk); }
    Routine Walk() {
      ++walks;
      co_await Seconds(1);
    }
    void OnStart() override { StartAndWalk(); }
    IntroOnce intro;
  };
  auto& opening = Add().Add<Opening>();
  opening.StartAndWalk();  // The day's OnPlay, as the scene starts it too,
  Frames(1);
  opening.StartAndWalk();  // and a button.
  RunFor(2);
  EXPECT_EQ(opening.walks, 1);
}

TEST_F(ShapesTest, ADragMovesByThePointersMotionAtTheObjectsDepth) {
  const Camera& camera = AddCamera({0, 0, -5});
  Object& spoon = Add("spoon", {0.3f, 0.2f, 0});
  Press({100, 100});
  DragGrip grip;
  grip.Grab(spoon);
  MoveTo({300, 150});
  EXPECT_THAT(camera.WorldToScreen(grip.Target(spoon)) - camera.WorldToScreen(spoon.Position()),
              IsNear(Vec3(200, 50, 0), 0.1f));
  grip.Slide(spoon, 1000, {{-0.4f, -1}, {0.4f, 1}});
  EXPECT_THAT(spoon.Position(), IsNear(Vec3(0.4f, 0.2f, 0)));
}

}  // namespace
}  // namespace vow
