/*
 * Plays back a scripted pair of tilts on a joystick while a steering hint loops over it, and
 * records the tilt after every frame to see what the game would read.
 */
#include "content/kit/widgets/Steering.h"

#include "content/kit/widgets/Screens.h"
#include "player/Player.h"
#include "support/UiTest.h"

namespace vow {
namespace {

class SteeringTest : public UiTest {
 protected:
  Object& screen = AddScreen(root, "level");
  Joystick& stick = AddJoystick(screen);
  Player player;
};

TEST_F(SteeringTest, ThePlayerSteersThroughTheLoopingHintByTiltingTheStickAndLettingGo) {
  AddSteerHint(screen, VisibleRect(stick.GetObject()).value().Centre() - Vec2(540, 960));
  RunFor(1.3f);
  std::vector<Vec2> read;
  player.afterFrame.Add([&] { read.push_back(stick.Tilt()); });
  player.Steer({{0.6f, 0.8f}, {-1, 0}}, 0.5f);
  ASSERT_GT(read.size(), 40u);
  // A third of the way in falls within the first tilt, and the third reading from the end within
  // the second. The last reading comes after the release.
  EXPECT_THAT(read[read.size() / 3], IsNear(Vec2(0.6f, 0.8f)));
  EXPECT_THAT(read[read.size() - 3], IsNear(Vec2(-1, 0)));
  EXPECT_EQ(read.back(), Vec2(0));
  EXPECT_FALSE(stick.base->IsActive());
}

}  // namespace
}  // namespace vow
