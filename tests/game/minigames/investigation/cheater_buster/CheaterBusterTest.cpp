#include "engine/animation/Animator.h"
#include "engine/camera/PathFollower.h"
#include "engine/haptics/Haptics.h"
#include "game/minigames/investigation/cheater_buster/CheaterBusterController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// Counts the times its object is shown.
class ShowCount : public Component {
 public:
  int shows = 0;

 private:
  void OnEnable() override { ++shows; }
};

/// The sneak under way on a straight path, its needle turned by hand.
class CheaterBusterTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(4);
    Object& workings = Root().AddChild("sneak");
    sneak = workings.Add<CheaterBusterController>();
    // The controller is off while its links are filled and goes on again once they are complete,
    // so its start finds the cameras, panels and animators in place.
    sneak->SetEnabled(false);
    buzz = workings.Add<HapticSource>(HapticClip{0.35f, 0.5f});
    buzz->loop = true;
    Object& walker = Root().AddChild("heroine");
    sneak->pathFollower = walker.Add<PathFollower>();
    sneak->pathFollower->path = Path({{0, 0, 0}, {0, 0, 10}});
    sneak->mainCharPose = walker;
    sneak->finishPose = Root().AddChild("end", {0, 0, 10});
    sneak->charAnim = AddBlankAnimator(walker, {"Walk"});
    sneak->femaleAnim = sneak->boyAnim = AddBlankAnimator(Root().AddChild("pair"), {"Fail"});
    sneak->rotatePoint = Root().AddChild("needle");
    for (Ref<Object>* link :
         {&sneak->seeCam, &sneak->followCam, &sneak->bustedCam, &sneak->photoCam, &sneak->limitPanel, &sneak->tutorial,
          &sneak->becarefulUI, &sneak->cameraUI, &sneak->photoEffect}) {
      *link = AddHidden(Root());
    }
    // The panel is still hidden when the counter is added, so the count stands for the times the
    // controller has shown it.
    warnings = sneak->becarefulUI->Add<ShowCount>();
    sneak->SetEnabled(true);
    RunFor(CheaterBusterController::kSeeSeconds + CheaterBusterController::kFollowSeconds + 0.05f);
    ASSERT_TRUE(sneak->gameStart);
  }

  /// Leans the needle to `degrees`, toward danger when negative.
  void Lean(float degrees) { sneak->rotatePoint->SetLocalEuler({0, 0, degrees}); }

  Ref<CheaterBusterController> sneak;
  Ref<HapticSource> buzz;
  Ref<ShowCount> warnings;
};

TEST_F(CheaterBusterTest, TheWarningAndTheBuzzChangeOnlyWhenTheNeedleCrosses) {
  Lean(-10);  // Past the middle: warned.
  Frames(1);
  EXPECT_TRUE(sneak->becarefulUI->IsShown());
  EXPECT_TRUE(buzz->IsPlaying());
  // Thirty more frames at -10 would raise the count to 31 if the panel were hidden and shown again
  // on each of them.
  Frames(30);  // Still between the two limits.
  EXPECT_EQ(warnings->shows, 1) << "shown once, not again every frame";
  EXPECT_TRUE(buzz->IsPlaying());
  Lean(10);
  Frames(1);
  EXPECT_FALSE(sneak->becarefulUI->IsShown());
  EXPECT_FALSE(buzz->IsPlaying());
}

TEST_F(CheaterBusterTest, SeenAtTheVeryEndSheFailsStoppedAndQuiet) {
  // At -60 she is warned but not yet seen, so the buzz is known to be running before the failure
  // has to stop it.
  Lean(-60);
  Frames(1);
  ASSERT_TRUE(buzz->IsPlaying());
  // She walks onto the end as the needle passes the limit.
  sneak->pathFollower->distance = 9.8f;
  // At 9.8 on a path 10 long she has 0.2 left to walk, so arriving and being seen compete within
  // the next frame, and being seen must win.
  sneak->pathFollower->speed = CheaterBusterController::kWalkSpeed;
  sneak->charAnim->SetBool("Walk", true);
  Lean(-80);
  Frames(1);
  EXPECT_FALSE(sneak->gameStart);
  EXPECT_EQ(sneak->pathFollower->speed, 0) << "seen, she freezes";
  EXPECT_FALSE(sneak->charAnim->GetBool("Walk"));
  EXPECT_FALSE(buzz->IsPlaying());
  EXPECT_FALSE(sneak->becarefulUI->IsShown());
  // The wait covers both the busted view and the photo view, so a photo started by mistake would
  // have had time to show.
  RunFor(CheaterBusterController::kBustedSeconds + CheaterBusterController::kPhotoSeconds + 0.1f);
  EXPECT_FALSE(sneak->cameraUI->IsShown()) << "no photo for a heroine who was seen";
  EXPECT_FALSE(sneak->bustedCam->IsShown());
  EXPECT_TRUE(sneak->seeCam->IsShown() && !sneak->followCam->IsShown()) << "the view turns to the pair who saw her";
  EXPECT_TRUE(GameManager::instance->FailUI->IsShown());
  EXPECT_FALSE(GameManager::instance->winUI->IsShown());
}

}  // namespace
}  // namespace vow
