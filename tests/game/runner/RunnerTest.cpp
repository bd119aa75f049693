/*
 * Checks the walk between minigames: holding the screen speeds the walker up, and stops along the
 * way halt her and later give the walk back. AddWalk builds a walk already under way, which both
 * fixtures share. The tests feed presses and releases to the input and run game time, or call the
 * stops, the quiz and the offer directly. Many of them look just before and just after a moment,
 * or repeat a call, to prove that something happens on time and only once.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/PathFollower.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/flow/DirectPlay.h"
#include "game/runner/HaltingStops.h"
#include "game/runner/HandBack.h"
#include "game/runner/LieQuizController.h"
#include "game/runner/RunnerOffer.h"
#include "game/runner/RunnerPart.h"
#include "game/runner/Runner_Follow.h"
#include "game/runner/Runner_MinigameEvent.h"
#include "game/runner/tattoo/TattoLevel_ToolController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

// One point on free screen and one on the control, which blocks the pointer; the first is far
// outside the control's 200 by 200 area.
constexpr Vec2 kOpenScreen{100, 100};
constexpr Vec2 kOnControl{540, 960};

/// A walk that is under way under `root`, with one control in the middle of the screen.
RunnerPart& AddWalk(Object& root) {
  Object& walker = root.AddChild("walker");
  auto& runner = walker.Add<RunnerPart>();
  Object& screen = AddScreenCanvas(root, "screen");
  AddImage(screen, "control", RoundedRect{}, {.size = Vec2(200)}).blocksPointer = true;
  walker.Add<AudioSource>();
  walker.Add<PathFollower>().path = Path({{0, 0, 0}, {0, 0, 200}});
  runner.minSpeed = 4;
  runner.maxSpeed = 9;
  runner.startCam2 = root.AddChild("second start camera");
  runner.walkCam = root.AddChild("walk camera");
  runner.startTut = root.AddChild("hint");
  runner.runningFA = AddElement(screen, "gauge", {}).Add<Slider>();
  runner.speedTXT = AddElement(screen, "speed").Add<Text>();
  runner.hapticSource = walker.Add<HapticSource>();
  runner.hapticSource->loop = true;
  // The walk counts as begun, so a press acts at once without an opening.
  runner.gameStart = true;
  return runner;
}

class RunnerTest : public EngineTest {
 protected:
  // One frame lets the walk's components start before a test touches them.
  RunnerTest() { Frames(1); }

  void Press(Vec2 at = kOpenScreen) {
    TheInput().FeedPress(at);
    Frames(1);
  }
  void Release(Vec2 at = kOpenScreen) {
    TheInput().FeedRelease(at);
    Frames(1);
  }

  // Built in a member initializer, the walk exists before the constructor's body runs its first
  // frame.
  RunnerPart& runner = AddWalk(engine.ActiveScene().Root());
};

TEST_F(RunnerTest, HoldingJogsUpToTheLimitAndLettingGoWalks) {
  Press(kOnControl);
  Release(kOnControl);
  RunFor(1);
  // A press on the control is not a press to jog, so she has not moved a second later.
  EXPECT_EQ(runner.GetObject().Position().z, 0);

  Press();
  EXPECT_EQ(runner.speedTXT->text, "3.5");
  EXPECT_FALSE(runner.startTut->IsShown());
  RunFor(1);
  // Speed grows by 3 a second from 4, so it is 7 after one second; after two it would be 10, and
  // the limit of 9 holds it.
  EXPECT_NEAR(runner.currentSpeed, 7, 0.06f);
  RunFor(1);
  EXPECT_NEAR(runner.currentSpeed, 9, 0.06f);
  EXPECT_NEAR(runner.animSpeed, 1.2f, 0.01f);

  Release();
  Press();
  EXPECT_NEAR(runner.currentSpeed, 4, 0.06f) << "every press begins at walking pace";
  Release();
  // The hint does not return at the release: it is still hidden 0.9 s later and is back by 2.4 s.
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
  // The finger has been down since before the start and sends no new press, so the walk must look
  // at the held state when it begins.
  runner.gameStart = true;
  Frames(1);
  EXPECT_TRUE(runner.hapticSource->IsPlaying());
  EXPECT_GT(runner.currentSpeed, 4);

  // The finger goes up over the control, which blocks the pointer; the release must still end the
  // jog, or she would run on with nobody touching.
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
  // The follower is started but waits, so 0.4 s after the press it has not moved.
  EXPECT_EQ(follower.GetObject().Position().x, 0);
  RunFor(1.1f);
  EXPECT_NEAR(follower.GetObject().Position().x, 3, 0.1f);
  EXPECT_THAT(follower.GetObject().Forward(), IsNear(kRight, 0.01f));
  Release();
  // The press sped the walker up, but the follower's own duration must not be changed by it.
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
  // The walk is halted by way of the stop's camera, and the runner stays disabled until the quiz
  // is closed.
  HaltWalk(*stop.cam);

  // One answer of each kind makes the tie; page A is the verdict for it, so the quiz never ends
  // without a page.
  quiz.OptionA();
  quiz.OptionB();
  EXPECT_TRUE(quiz.resultA->IsShown());
  quiz.SeeResult(hidden());
  RunFor(0.2f);
  EXPECT_TRUE(quiz.resultBlur1->IsShown()) << "there is no video";

  quiz.Close();
  RunFor(0.4f);
  // The walk is to resume about 1.5 s after the first close. This second close comes at 0.4 s, and
  // the checks at 1.4 s and 1.55 s show that it does not put the return off.
  quiz.Close();
  RunFor(1);
  EXPECT_FALSE(runner.IsEnabled());
  RunFor(0.15f);
  EXPECT_EQ(runner.currentSpeed, 4);
  Press();
  RunFor(0.5f);
  // Half a second of jogging from 4 at 3 a second gives 5.5. A second resume, due about 1.9 s
  // after the first close, would fall into this time and set the speed back to 4.
  EXPECT_NEAR(runner.currentSpeed, 5.5f, 0.1f);
}

TEST_F(RunnerTest, ATalkingStopAnswersItsFirstTouchAndSendsTheTalkerAlongOnce) {
  Frames(1);
  auto& stop = Add("stop").Add<Runner_MinigameEvent>();
  stop.runnerPart = runner;
  stop.cam = Add();
  stop.cam->Hide();
  stop.openingUi = {Add()};
  stop.talkTime = 2;
  for (int i = 0; i < 2; ++i) {
    stop.talkBubbles.emplace_back(Add());
    stop.talkBubbles.back()->Hide();
  }
  Object& talker = Add("talker");
  auto& anim = talker.Add<Animator>();
  for (const char* gesture : {"Talk", "Walk"}) anim.Declare(gesture);
  auto& follow = talker.Add<Runner_Follow>();
  follow.target = Add();
  follow.lookAtTarget = Add();
  // The talker's follower is off, so finding it enabled later shows that the outcome sent her
  // along.
  follow.SetEnabled(false);
  stop.anim = anim;
  stop.theCharacter = talker;
  EXPECT_EQ(WiringFaults(stop.GetObject()).size(), 1U) << "no outcome is bound yet";
  int outcomes = 0;
  // The first outcome only counts; the second sends the talker along and resumes the walk.
  stop.ExitEvent = {[&] { ++outcomes; }, Call(stop, &Runner_MinigameEvent::ContinuePathWithCharacter)};
  EXPECT_EQ(WiringFaults(stop.GetObject()).size(), 1U) << "two outcomes are one too many";
  stop.ExitEvent.erase(stop.ExitEvent.begin());
  EXPECT_TRUE(WiringFaults(stop.GetObject()).empty());
  // The counter goes back in only after the wiring has been checked. The stop now runs both
  // outcomes, and the count tells how often they ran.
  stop.ExitEvent.insert(stop.ExitEvent.begin(), [&] { ++outcomes; });

  stop.Interact();
  EXPECT_FALSE(runner.IsEnabled());
  EXPECT_TRUE(stop.cam->IsShown());
  RunFor(0.5f);
  // This touch comes half a second into the first one's opening wait and must be ignored.
  stop.Interact();
  RunFor(0.6f);
  EXPECT_TRUE(stop.talkBubbles[0]->IsShown());
  EXPECT_TRUE(anim.GetBool("Talk"));
  // The times add up from the first touch: the first line begins at about 1 s, the second at 3 s,
  // the talk ends at 5 s and the outcomes come at 6 s.
  RunFor(2);
  EXPECT_FALSE(stop.talkBubbles[0]->IsShown());
  EXPECT_TRUE(stop.talkBubbles[1]->IsShown());
  RunFor(2);
  EXPECT_FALSE(anim.GetBool("Talk"));
  EXPECT_EQ(outcomes, 0) << "a second passes after the last line";
  RunFor(1);
  EXPECT_EQ(outcomes, 1) << "the second touch started nothing";
  EXPECT_TRUE(follow.IsEnabled());
  EXPECT_TRUE(anim.GetBool("Walk"));
  EXPECT_FALSE(stop.cam->IsShown());
  EXPECT_TRUE(runner.IsEnabled());
  EXPECT_EQ(runner.currentSpeed, runner.minSpeed);
  // A talk started by the second touch would have ended about half a second after the first, so
  // six more seconds are ample for a second outcome to show.
  RunFor(6);
  EXPECT_EQ(outcomes, 1);
}

/// Starts the hand-back of the minigame that it is in.
class Finisher : public Behaviour {
 public:
  // The routine runs on a child of the minigame and is handed the parent as the object to hide,
  // with the walk resumed before the hiding.
  void HandBack() { StartRoutine(HandBackToWalk(*this, *GetObject().Parent(), HandBackOrder::ResumeThenHide)); }
};

/// A day with a walk halted at a talking stop.
class RunnerOfferTest : public GameTest {
 protected:
  RunnerOfferTest() {
    // The day is opened first, and the walk is then built in the scene that is active, which is
    // why it is held by a pointer and not made as a member initializer.
    OpenDay(35);
    walk = &AddWalk(engine.ActiveScene().Root());
  }

  RunnerPart* walk = nullptr;
};

TEST_F(RunnerOfferTest, AnOfferIsAnsweredOnceAndItsMinigameGivesTheWalkBack) {
  RunnerPart& runner = *walk;
  auto& stop = Add("stop").Add<Runner_MinigameEvent>();
  stop.runnerPart = runner;
  stop.cam = Add("stop camera");
  stop.theCharacter = Add("talker");
  stop.openingUi = {Add("gauge")};
  Object& minigame = Add("minigame");
  minigame.Hide();
  minigame.Add<MinigameEndCheck>();
  auto& finisher = minigame.AddChild("last tool").Add<Finisher>();
  auto& offer = Add("card").Add<BabyFind_TattoOptions>();
  offer.tattoLevel = minigame;
  Frames(1);
  HaltWalk(*stop.cam);

  offer.Accept();
  RunFor(0.2f);
  offer.Reject();  // Too late: the card is already going.
  offer.Accept();
  // This is 1.4 s after the first press. A second Accept that began the wait anew would open the
  // minigame only at 1.7 s, after the next check.
  RunFor(1.2f);
  EXPECT_FALSE(minigame.IsShown());
  RunFor(0.15f);
  EXPECT_TRUE(minigame.IsShown()) << "1.5 s after the press, behind the fade";
  EXPECT_FALSE(stop.cam->IsShown());
  EXPECT_FALSE(stop.theCharacter->IsShown());
  EXPECT_FALSE(offer.GetObject().IsShown());
  EXPECT_FALSE(runner.IsEnabled()) << "the refusal did not send her on";
  // The late refusal gets five seconds in which to resume the walk, and the walk must still be
  // halted at their end.
  RunFor(5);
  EXPECT_FALSE(runner.IsEnabled());

  finisher.HandBack();
  // The walk comes back between 0.9 s and 1.1 s after the hand-back, at its lowest speed.
  RunFor(0.9f);
  EXPECT_FALSE(runner.IsEnabled());
  RunFor(0.2f);
  EXPECT_TRUE(runner.IsEnabled());
  EXPECT_EQ(runner.currentSpeed, runner.minSpeed);
  // The stop's opening gauge is shown again, so the walk is given back with its own display and
  // not just its movement.
  EXPECT_TRUE(stop.openingUi[0]->IsShown());
  EXPECT_FALSE(minigame.IsShown());
}

TEST(TattooFill, IsWorkedOutWithoutOverflowAndIsEmptyWhereItWouldDivideByZero) {
  struct Case {
    int total, count, startValue, factor;
    float fill;
  };
  // With a startValue of 0 the fill is what is left of the total, times the factor, over the
  // total: 1000 with 999 done and 600 gives 1 * 600 / 1000 = 0.6. In the first case 4,000,000 *
  // 1150 is 4.6 billion, more than a 32-bit int holds. A startValue equal to the total, or a total
  // of 0, must give 0.
  for (const Case& c :
       {Case{4'000'000, 0, 0, 1150, 1150}, Case{4'000'000, 3'999'999, 0, 1150, 1150 / 4e6f},
        Case{1000, 999, 0, 600, 0.6f}, Case{1000, 1000, 0, 900, 0}, Case{500, 0, 500, 900, 0}, Case{0, 0, 0, 600, 0}}) {
    EXPECT_FLOAT_EQ(TattoLevel_ToolController::Fill(c.total, c.count, c.startValue, c.factor), c.fill) << c.total;
  }
}

}  // namespace
}  // namespace vow
