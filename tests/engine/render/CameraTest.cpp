/*
 * Checks that world and screen places convert both ways at two screen heights, and which camera
 * counts as the main one as cameras are hidden, shown and disabled.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ATallerScreenKeepsTheWidthAndPlacesMapBothWays) {
  Object& object = Add("camera", {1, 2, 3});
  object.SetEuler({20, 130, 5});
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = 90;
  const Vec3 point = object.ToWorld({1, 1, 4});
  for (const int height : {1920, 2400}) {
    engine.Get<Screen>().FitWindow({1080, height});
    // At 90 degrees half of 1920 spans 960 units, so 1 across at depth 4 is 960 / 4 = 240; the
    // taller screen keeps that scale.
    const Vec2 place(540 + 240, float(height) / 2 + 240);
    EXPECT_THAT(camera.WorldToScreen(point), IsNear(Vec3(place, 4), 0.01f));
    EXPECT_THAT(camera.ScreenToWorld(place, 4), IsNear(point));
    EXPECT_THAT(camera.ScreenRay(place).At(glm::distance(point, object.Position())), IsNear(point));
  }
}

TEST_F(CameraTest, TheMainCameraIsTheOneEnabledLast) {
  auto& first = Add().Add<Camera>();
  auto& second = Add().Add<Camera>();
  Add().Add<Camera>().isMain = false;
  Frames(1);
  EXPECT_EQ(Camera::TryMain(), &second);
  first.GetObject().Hide();
  first.GetObject().Show();
  EXPECT_EQ(Camera::TryMain(), &first);
  first.SetEnabled(false);
  second.GetObject().Hide();
  // The third camera is still enabled, but with isMain false it is not picked.
  EXPECT_EQ(Camera::TryMain(), nullptr);
}

}  // namespace
}  // namespace vow
