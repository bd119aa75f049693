#include "engine/audio/AudioSource.h"
#include "engine/camera/PathFollower.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/runner/HaltingStops.h"
#include "game/runner/LieQuizController.h"
#include "game/runner/RunnerPart.h"
#include "game/runner/Runner_Follow.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

constexpr Vec2 kOpenScreen{100, 100};
constexpr Vec2 kOnControl{540, 960};

/// A walk that is under way, with one control in the middle of the screen.
class RunnerTest : public EngineTest {
 protected:
  RunnerTest() {
    Object& walker = runner.GetObject();
    Object& screen = AddScreenCanvas(engine.ActiveScene().Root(), "screen");
    AddImage(screen, "control", RoundedRect{}, {.size = Vec2(200)}).blocksPointer = true;
    walker.Add<AudioSource>();
    walker.Add<PathFollower>().path = Path({{0, 0, 0}, {0, 0, 200}});
    runner.minSpeed = 4;
    runner.maxSpeed = 9;
    runner.startCam2 = Add();
    runner.walkCam = Add();
    runner.startTut = Add();
    runner.runningFA = AddElement(screen, "gauge", {}).Add<Slider>();
    runner.speedTXT = AddElement(screen, "speed").Add<Text>();
    runner.hapticSource = walker.Add<HapticSource>();
    runner.hapticSource->loop = true;
    runner.gameStart = true;
    Frames(1);
  }

  void Press(Vec2 at = kOpenScreen) {
    TheInput().FeedPress(at);
    Frames(1);
  }
  void Release(Vec2 at = kOpenScreen) {
    TheInput().FeedRelease(at);
    Frames(1);
  }

  RunnerPart& runner = Add("walker").Add<RunnerPart>();
};

TEST_F(RunnerTest, HoldingJogsUpToTheLimitAndLettingGoWalks) {
  Press(kOnControl);
  Release(kOnControl);
  RunFor(1);
  EXPECT_EQ(runner.GetObject().Position().z, 0);

  Press();
  EXPECT_EQ(runner.speedTXT->text, "3.5");
  EXPECT_FALSE(runner.startTut->IsShown());
  RunFor(1);
  EXPECT_NEAR(runner.currentSpeed, 7, 0.06f);
  RunFor(1);
  EXPECT_NEAR(runner.currentSpeed, 9, 0.06f);
  EXPECT_NEAR(runner.animSpeed, 1.2f, 0.01f);

  Release();
  Press();
  EXPECT_NEAR(runner.currentSpeed, 4, 0.06f) << "every press begins at walking pace";
  Release();
  RunFor(0.9f);
  EXPECT_FALSE(runner.startTut->IsShown());
  RunFor(1.5f);
  EXPECT_TRUE(runner.startTut->IsShown());
  EXPECT_EQ(runner.speedTXT->text, "2.0");
  EXPECT_NEAR(runner.animSpeed, 1, 0.01f);
}

TEST_F(RunnerTest, NeitherAnEarlyPressNorAReleaseOverAControlIsLost) {
  runner.gameStart = false;
  Press();
  runner.gameStart = true;
  Frames(1);
  EXPECT_TRUE(runner.hapticSource->IsPlaying());
  EXPECT_GT(runner.currentSpeed, 4);

  Release(kOnControl);
  Frames(1);
  EXPECT_FALSE(runner.isRunning);
  EXPECT_FALSE(runner.hapticSource->IsPlaying());
}

TEST_F(RunnerTest, AFollowerSetsOffLateAndKeepsItsOwnPaceAfterAnEarlyPress) {
  auto& follower = Add().Add<Runner_Follow>();
  follower.target = follower.lookAtTarget = Add("goal", {50, 0, 0});
  follower.duration = 2;
  follower.start = true;
  Press();
  RunFor(0.4f);
  EXPECT_EQ(follower.GetObject().Position().x, 0);
  RunFor(1.1f);
  EXPECT_NEAR(follower.GetObject().Position().x, 3, 0.1f);
  EXPECT_THAT(follower.GetObject().Forward(), IsNear(kRight, 0.01f));
  Release();
  EXPECT_EQ(follower.duration, 2);
}

TEST_F(RunnerTest, AQuizTieHasAVerdictAndClosingTwiceResumesOnce) {
  const auto hidden = [&]() -> Object& {
    Object& object = Add();
    object.Hide();
    return object;
  };
  auto& stop = Add().Add<Runner_Quiz>();
  stop.runnerPart = runner;
  stop.pathFollower = runner.follower;
  stop.cam = Add();
  stop.theModel = Add();
  auto& quiz = Add().Add<LieQuizController>();
  quiz.questions = {Add(), hidden()};
  for (auto* page : {&quiz.resultA, &quiz.resultB, &quiz.resultBlur1, &quiz.resultBlur2}) *page = hidden();
  Frames(1);
  HaltWalk(*stop.cam);

  quiz.OptionA();
  quiz.OptionB();
  EXPECT_TRUE(quiz.resultA->IsShown());
  quiz.SeeResult(hidden());
  RunFor(0.2f);
  EXPECT_TRUE(quiz.resultBlur1->IsShown()) << "there is no video";

  quiz.Close();
  RunFor(0.4f);
  quiz.Close();
  RunFor(1);
  EXPECT_FALSE(runner.IsEnabled());
  RunFor(0.15f);
  EXPECT_EQ(runner.currentSpeed, 4);
  Press();
  RunFor(0.5f);
  EXPECT_NEAR(runner.currentSpeed, 5.5f, 0.1f);
}

}  // namespace
}  // namespace vow
