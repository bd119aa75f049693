/*
 * Poses a figure by dragging handles to their spots, then takes the photo that leads to the next
 * scene. The fixture sets up a camera, two scene roots and the controller; AddHandle ties a
 * handle, its spot and the controller together. A handle that reaches its spot under a finger
 * reports to the controller, which counts down and opens the photo panel at zero. Tests either
 * drag with points projected to the screen, place handles by hand, or report a placing directly.
 */
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/flow/GameManager.h"
#include "game/minigames/craft/photo/Photo_IkControlller.h"
#include "game/minigames/craft/photo/Photo_SceneController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

// The camera looks along +z from 5 m before the plane z = 0, where the handles are dragged.
class PhotoPoseTest : public GameTest {
 protected:
  PhotoPoseTest() {
    OpenDay(55);
    Root().AddChild("eye", {0, 0, -5}).Add<Camera>();
    first = Root().AddChild("first scene");
    second = AddHidden(Root(), "second scene");
  }

  /// A scene whose handles may move at once, or, for the first, once its example photo has settled.
  Photo_SceneController& AddScene(bool secondScene, int handles) {
    auto& scene = Root().AddChild("rules").Add<Photo_SceneController>();
    scene.SecondScene = secondScene;
    // The index counts the handles still to be placed, so it has to match the number of AddHandle
    // calls or direct placings that a test makes.
    scene.index = handles;
    scene.firstPoseScene = first;
    scene.secondPoseScene = second;
    for (Ref<Object>* part :
         {&scene.suggestedPhoto, &scene.suggestedPhoto2, &scene.photoUi, &scene.photoTakeCam, &scene.photo}) {
      *part = AddHidden(Root());
    }
    // The second example photo must end at this corner and take on its scale of one half, which
    // the last test checks.
    scene.suggestedPhotoPlace = Root().AddChild("corner", {3, 4, 0});
    scene.suggestedPhotoPlace->SetLocalScale(0.5f);
    scene.photoPlace = Root().AddChild("landing", {0, 1, -4});
    scene.photoTakeFX = AddBlankImage(Root());
    return scene;
  }

  /// At `at`, with its spot at `spot`, in a box of 1 m each way round the origin.
  Photo_IkControlller& AddHandle(Photo_SceneController& scene, Vec3 at, Vec3 spot) {
    Object& handle = first->AddChild("handle", at);
    handle.AddChild("look").Add<SpriteRenderer>();
    AddSphereCollider(handle, 0.2f);
    handle.Add<AudioSource>();
    handle.Add<HapticSource>();
    Object& place = first->AddChild("spot", spot);
    // The mark has to be the spot's first child, as the completion test reads it from the front of
    // the children.
    AddHidden(place, "done").Add<SpriteRenderer>();
    auto& ik = handle.Add<Photo_IkControlller>();
    ik.theBodyPart = Root().AddChild("chest");
    // These limits are offsets from the body part, not world positions. With the chest at the
    // origin, x runs from -1 to 1; with it at -0.5, from -1.5 to 0.5.
    ik.minPos = {-1, -1};
    ik.maxPos = {1, 1};
    // The distance from the camera at z = -5 to the plane z = 0. Another value would put the
    // dragged handle on a different plane.
    ik.zPos = 5;
    ik.smoothness = 0.1f;
    ik.positionTarget = ik.placeIndicator = place;
    ik.photo_SceneController = scene;
    // Handle and spot are added together, so both lists keep the same order and length.
    scene.pointControllers.emplace_back(handle);
    scene.placements.emplace_back(place);
    return ik;
  }

  // Lets a test name the finger's place as a world point, without depending on the screen's size.
  static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main().WorldToScreen(point)); }

  Ref<Object> first, second;
};

TEST_F(PhotoPoseTest, AHandleFollowsTheFingerOnItsPlaneAndStopsAtTheEdgeOfItsBox) {
  Photo_SceneController& scene = AddScene(true, 1);
  Photo_IkControlller& handle = AddHandle(scene, {0, 0, 0}, {0.5f, 0.5f, 0});
  Frames(2);
  TheInput().FeedPress(OnScreen({0, 0, 0}));
  // The finger goes beyond the box in x but stays inside it in y, so x stops at 1 while y still
  // reaches -0.3. Each axis is limited by itself.
  TheInput().FeedMove(OnScreen({3, -0.3f, 0}));
  RunFor(1);
  EXPECT_NEAR(handle.GetObject().Position().x, 1, 1e-3f);
  EXPECT_NEAR(handle.GetObject().Position().y, -0.3f, 1e-3f);
  EXPECT_NEAR(handle.GetObject().Position().z, 0, 1e-3f);
  // The box moves with its body part.
  handle.theBodyPart->SetPosition({-0.5f, 0, 0});
  RunFor(1);
  // The finger has not moved; the right edge is now -0.5 + 1 = 0.5, and the handle is pulled back
  // with it.
  EXPECT_NEAR(handle.GetObject().Position().x, 0.5f, 1e-3f);
  // Let go, and it stays where it came to.
  TheInput().FeedRelease(OnScreen({3, -0.3f, 0}));
  TheInput().FeedMove(OnScreen({-3, 0, 0}));
  RunFor(1);
  EXPECT_NEAR(handle.GetObject().Position().x, 0.5f, 1e-3f);
  EXPECT_FALSE(handle.isDone);
}

TEST_F(PhotoPoseTest, AHandleCompletesOnlyWithinReachInAllThreeDirectionsAndWhileAFingerIsDown) {
  Photo_SceneController& scene = AddScene(true, 1);
  // Already exact in x and y, so only the 0.1 in depth can hold completion back.
  Photo_IkControlller& handle = AddHandle(scene, {0.5f, 0.5f, 0.1f}, {0.5f, 0.5f, 0});
  Frames(2);
  TheInput().FeedPress({10, 10});
  Frames(3);
  EXPECT_FALSE(handle.isDone) << "off by 0.1 in depth";
  TheInput().FeedRelease({10, 10});
  // Now off by 0.04 in y and 0.02 in z, which is within reach; the missing finger is all that is
  // left to stop it.
  handle.GetObject().SetPosition({0.5f, 0.54f, 0.02f});
  Frames(3);
  EXPECT_FALSE(handle.isDone) << "with no finger down";
  TheInput().FeedPress({10, 10});
  Frames(2);
  EXPECT_TRUE(handle.isDone) << "a finger anywhere";
  EXPECT_TRUE(handle.placeIndicator->Children().front()->IsShown());
  // Being done comes first; the count and the hiding of the spot follow after a short wait.
  RunFor(0.6f);
  EXPECT_EQ(scene.index, 0);
  EXPECT_FALSE(handle.placeIndicator->IsShown());
}

TEST_F(PhotoPoseTest, ThePhotoPanelOpensOnceAndAPlacingWithNoneLeftIsIgnored) {
  Photo_SceneController& scene = AddScene(true, 2);
  AddHandle(scene, {0, 0, 0}, {0.5f, 0.5f, 0});
  AddHandle(scene, {0, 0, 0}, {-0.5f, 0.5f, 0});
  Frames(2);
  // Called directly in place of a finished handle: the count goes from 2 to 1, and the panel must
  // stay shut.
  scene.PointController();
  Frames(2);
  EXPECT_FALSE(scene.photoUi->IsShown());
  scene.PointController();
  Frames(1);
  EXPECT_TRUE(scene.photoUi->IsShown());
  EXPECT_TRUE(scene.photoTakeCam->IsShown());
  // Hidden by hand, so that a second opening would show. The extra placing at zero must not take
  // the count to -1 either.
  scene.photoUi->Hide();
  scene.PointController();
  Frames(3);
  EXPECT_EQ(scene.index, 0);
  EXPECT_FALSE(scene.photoUi->IsShown()) << "opened every frame";
}

TEST_F(PhotoPoseTest, AHintNeverShowsOnceItsHandleIsDone) {
  Photo_SceneController& scene = AddScene(true, 1);
  Photo_IkControlller& handle = AddHandle(scene, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
  handle.tut = AddHidden(Root(), "hint");
  handle.tutDelay = 1;
  // Hiding and showing the handle lets it wake again with the hint and its delay set.
  handle.GetObject().Hide();
  handle.GetObject().Show();
  // Copied out first, because the handle and its own link to the hint are gone by the time the
  // hint is checked.
  const Ref<Object> hint = handle.tut;
  const Ref placed(handle);
  Frames(2);
  TheInput().FeedPress({10, 10});
  RunFor(2);
  EXPECT_FALSE(placed) << "a handle is removed once it is done";
  EXPECT_FALSE(hint->IsShown());
}

TEST_F(PhotoPoseTest, TheFirstHandlesWaitForTheExamplePhotoAndTheSecondOneOutlivesTheFirstScene) {
  Photo_SceneController& scene = AddScene(false, 1);
  Photo_IkControlller& handle = AddHandle(scene, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
  Frames(2);
  TheInput().FeedPress({10, 10});
  // The handle lies on its spot and a finger is down from the start, so only the wait for the
  // example photo holds it back. That wait ends between 4.3 and 4.7 s.
  RunFor(4.3f);
  EXPECT_FALSE(handle.isDone) << "before the example photo settles";
  RunFor(0.4f);
  EXPECT_TRUE(scene.canMoveIk);
  EXPECT_TRUE(handle.isDone);
  TheInput().FeedRelease({10, 10});
  RunFor(0.6f);
  scene.TakePhotoBTN();
  // A second tap during the change of scene must not start another one.
  scene.TakePhotoBTN();
  RunFor(2.1f);
  EXPECT_FALSE(first->IsShown());
  EXPECT_TRUE(second->IsShown());
  RunFor(4.5f);
  EXPECT_TRUE(scene.suggestedPhoto2->IsShown());
  EXPECT_NEAR(glm::distance(scene.suggestedPhoto2->Position(), scene.suggestedPhotoPlace->Position()), 0, 1e-3f);
  EXPECT_NEAR(scene.suggestedPhoto2->LocalScale().x, 0.5f, 1e-3f);
  EXPECT_NEAR(scene.photo->Position().x, Photo_SceneController::kSlideOutX, 1e-3f);
  EXPECT_FALSE(LevelIsOver()) << "only the second scene's photo wins";
}

}  // namespace
}  // namespace vow
