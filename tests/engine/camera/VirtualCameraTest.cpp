/*
 * Runs small scenes through the camera rig and compares the camera's pose with values worked out
 * by hand. Of the two virtual cameras one starts shown and one hidden; showing, hiding or
 * destroying them changes which shot the rig takes, and the real camera is read back after
 * stepping frames. The path tests use no camera and read the walking object directly.
 */
#include "engine/camera/CameraRig.h"
#include "engine/camera/PathFollower.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

void BuildTwoShots(Scene& scene) {
  AddVirtualCamera(scene.Root(), "wide", {0, 1, 0}, {0, 0, 3}, 60);
  AddVirtualCamera(scene.Root(), "close", {10, 1, 0}, {13, 0, 0}, 30).GetObject().Hide();
  scene.Add("camera").Add<Camera>();
}

class VirtualCameraTest : public EngineTest {
 protected:
  VirtualCameraTest() : EngineTest({.scenes = {{"shots", BuildTwoShots}}}) {
    engine.LoadScene(0);
    Frames(1);
  }
  Object& Named(std::string_view name) { return *engine.ActiveScene().Root().FindChild(name); }
  Object& Eye() { return Named("camera"); }
};

TEST_F(VirtualCameraTest, TheFirstCameraCutsAndLaterOnesBlendThereAndBack) {
  EXPECT_THAT(Eye().Position(), IsNear(Vec3(0, 1, 0)));
  // Takes the scene past its start; a camera shown one frame earlier would cut, as the next test
  // has it.
  Frames(1);
  Named("close").Show();
  RunFor(1);
  // Halfway through the blend: x is 5 between 0 and 10, the field of view 45 between 60 and 30.
  EXPECT_THAT(Eye().Position(), IsNear(Vec3(5, 1, 0)));
  EXPECT_NEAR(Camera::Main().fieldOfView, 45, 0.01f);
  EXPECT_NEAR(Eye().Right().y, 0, 1e-4f);

  Named("close").Destroy();
  TheCameraRig().defaultBlendTime = 0.5f;
  for (int frame = 0; frame < 32; ++frame) {
    const Vec3 before = Eye().Position();
    Frames(1);
    // From x = 5 back to 0 in 30 frames is about 0.17 a frame, so 0.5 leaves room for easing but
    // not for a jump.
    EXPECT_THAT(Eye().Position(), IsNear(before, 0.5f));
  }
  EXPECT_THAT(Eye().Position(), IsNear(Vec3(0, 1, 0)));
  EXPECT_FALSE(TheCameraRig().IsBlending());
}

TEST_F(VirtualCameraTest, ACameraShownAsTheSceneStartsOrWithNoBlendTimeCuts) {
  Named("close").Show();
  Frames(1);
  EXPECT_THAT(Eye().Position(), IsNear(Vec3(10, 1, 0)));
  Named("close").Hide();
  TheCameraRig().defaultBlendTime = 0;
  Frames(1);
  EXPECT_THAT(Eye().Position(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(VirtualCameraTest, AChaseStartsInPlaceThenTrailsItsTarget) {
  Object& runner = Add("runner", {4, 0, 0});
  runner.SetEuler({0, 90, 0});
  Named("close").Get<VirtualCamera>().Chase(runner, {0, 1, -3}, {0, 1, 0}, 0.5f);
  Named("close").Show();
  Frames(1);
  EXPECT_THAT(Eye().Position(), IsNear(Vec3(1, 1, 0)));
  EXPECT_THAT(Eye().Forward(), IsNear(kRight));
  runner.SetPosition({5, 0, 0});
  RunFor(0.5f);
  // The place 3 behind the runner moves from x = 1 to 2; after 0.5 s a gap of 1/e is left, so x is
  // about 1.63.
  EXPECT_NEAR(Eye().Position().x, 2 - std::exp(-1.f), 0.01f);
}

TEST_F(VirtualCameraTest, AShakeDiesAwayWithOrWithoutALiveCamera) {
  for (const bool live : {true, false}) {
    Named("wide").SetActive(live);
    const Vec3 rest = Eye().Forward();
    TheCameraRig().Shake(10);
    Frames(1);
    EXPECT_GT(glm::distance(Eye().Forward(), rest), 0.01f);
    RunFor(1);
    EXPECT_THAT(Eye().Forward(), IsNear(rest, 1e-5f));
  }
}

using PathTest = EngineTest;

TEST_F(PathTest, AFollowerKeepsItsSpeedThroughUnevenPointsAndStopsAtTheEnd) {
  Object& walker = Add("street", {0, 5, 0}).AddChild("walker");
  auto& follower = walker.Add<PathFollower>();
  follower.path = Path({{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 9}, {4, 0, 12}, {9, 0, 12}});
  follower.speed = 3;
  Frames(1);
  // 360 frames at 3 m/s make 18 m, while the straight lines between the points add up to 19, so
  // the walker is still on its way.
  for (int frame = 0; frame < 360; ++frame) {
    const Vec3 before = walker.Position();
    Frames(1);
    ASSERT_THAT((walker.Position() - before) / kFrameSeconds, IsNear(walker.Forward() * 3.f, 0.1f)) << frame;
  }
  RunFor(2);
  EXPECT_THAT(walker.Position(), IsNear(Vec3(9, 5, 12)));

  const Path ring({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, true);
  EXPECT_THAT(ring.PointAt(ring.Length() * 1.25f), IsNear(Vec3(0, 0, 1)));
}

}  // namespace
}  // namespace vow
