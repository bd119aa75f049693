#include "engine/camera/Facing.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

class FacingTest : public EngineTest {};

TEST_F(FacingTest, ATurnTakesAtMostItsStepAFrameAboutTheVerticalAndEndsFacing) {
  Object& chef = Add("chef");
  int frames = 0;
  float before = 0;
  // Left, and high: the height is no part of the heading.
  while (!TurnToward(chef, {-1, 5, 0}, 10)) {
    const float now = chef.Euler().y;
    EXPECT_LE(std::abs(DeltaAngle(before, now)), 10.001f);
    before = now;
    ASSERT_LT(++frames, 20);
  }
  EXPECT_EQ(frames, 8);  // Eight steps of 10 degrees, then the last one lands on 270.
  EXPECT_THAT(chef.Forward(), IsNear(-kRight));
  EXPECT_THAT(chef.Up(), IsNear(kUp));
  EXPECT_TRUE(TurnToward(chef, {0, 1, 0}, 10));  // Nothing level to face.
  EXPECT_THAT(chef.Forward(), IsNear(-kRight));
}

TEST_F(FacingTest, AnIconFacesTheCameraInTheFrameThatTheCameraTurns) {
  Object& eye = Add("camera", {0, 3, -4});
  eye.Add<Camera>();
  Object& sign = Add("sign", {3, 0, 5});
  sign.Add<FaceCamera>();
  Object& badge = Add("badge", {-2, 1, 4});
  badge.Add<FaceCamera>().upright = false;
  for (const Vec3& euler : {Vec3(30, 0, 0), Vec3(20, 60, 0), Vec3(-10, 200, 0)}) {
    eye.SetLocalEuler(euler);
    Frames(1);
    EXPECT_THAT(sign.Up(), IsNear(kUp));
    EXPECT_THAT(sign.Forward(), IsNear(glm::normalize(eye.Forward() * Vec3(1, 0, 1))));
    EXPECT_THAT(badge.Forward(), IsNear(eye.Forward()));
    EXPECT_THAT(badge.Up(), IsNear(eye.Up()));
  }
}

}  // namespace
}  // namespace vow
