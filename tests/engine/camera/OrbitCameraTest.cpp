#include "engine/camera/OrbitCamera.h"

#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "support/UiTest.h"

namespace vow {
namespace {

class OrbitCameraTest : public UiTest {
 protected:
  OrbitCameraTest() {
    RigOf(eye).defaultBlendTime = 0;
    Frames(1);
  }

  /// A drag of `units` to the right over `frames`, from the middle of the screen.
  void Swipe(float units, int frames = 10) {
    Press(start_);
    MoveTo(start_ + Vec2(units, 0), frames);
    Release();
  }

  Object& groom = Add("groom", {2, 0, 1});
  Camera& eye = AddCamera({});
  OrbitCamera& orbit = AddOrbitCamera(root, "orbit", groom, 2, 1.2f, 35);
  Vec2 start_{540, 700};
};

TEST_F(OrbitCameraTest, ASidewaysDragCirclesTheTargetLookingAtItWithTheFieldOfViewGiven) {
  orbit.maxSpeed = 0;
  Swipe(300);
  EXPECT_NEAR(orbit.angle, 90, 1e-3f);
  // A quarter round from behind the groom: on his -x side.
  EXPECT_THAT(eye.GetObject().Position(), IsNear(Vec3(0, 1.2f, 1), 1e-3f));
  EXPECT_THAT(eye.GetObject().Forward(), IsNear(glm::normalize(Vec3(2, -0.2f, 0)), 1e-3f));
  EXPECT_EQ(eye.fieldOfView, 35);
  Press(start_);
  MoveTo(start_ + Vec2(0, 400));  // Up and down do nothing.
  Release();
  EXPECT_NEAR(orbit.angle, 90, 1e-3f);
}

TEST_F(OrbitCameraTest, ItKeepsToItsTopSpeedAndRestsForControlsAndStoppedTime) {
  orbit.maxSpeed = 60;
  Swipe(300, 10);  // 90 degrees asked for in a sixth of a second.
  EXPECT_NEAR(orbit.angle, 10, 0.5f);

  orbit.angle = 0;
  AddElement(canvas, "button", {.at = {0, -260}, .size = {300, 200}}).Add<Button>();
  Swipe(300);
  Time().scale = 0;
  start_ = {540, 1500};
  Swipe(300);
  EXPECT_EQ(orbit.angle, 0);
}

}  // namespace
}  // namespace vow
