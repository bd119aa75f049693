/*
 * Plays days of a three-couple queue on simulated time, calling the controller's callbacks by
 * hand, and checks which panels show, when they show and where the couples stand. The fixture
 * hands the couples and the desk of the bare hall to the controller, so the name on the file tells
 * whose turn it is. A start takes two frames before StartGame, and the first judgement is open
 * once the paper shows. The last test drives the sign lesson with a held finger instead.
 */
#include "game/ceremony/JudgementController.h"

#include "engine/input/Input.h"
#include "game/ceremony/BareHall.h"
#include "game/ceremony/HallTutorials.h"

namespace vow {
namespace {

/// Takes over the desk and couples of the bare standard hall, which is never shown.
class ThreeCoupleHallTest : public BareHallTest {
 protected:
  ThreeCoupleHallTest() {
    part = Add().Add<JudgementController>();
    for (const float z : {0.f, 3.f, 6.f}) {
      // Each couple starts one unit behind its place, at z = 1, 4 and 7 for the places 0, 3 and 6,
      // so one that has not walked yet can be told from one that has.
      AddCouple(true).GetObject().SetPosition({0, 0, z + 1});
      part->couplesTransform.emplace_back(Add("place", {0, 0, z}));
    }
    part->couples = hall->couples;
    part->notebookPose1 = hall->notebookPose1;
    part->notebookPose2 = hall->notebookPose2;
    file->judgementController = *part;
    part->trueFalsePoint = {AddHidden(Root()), AddHidden(Root())};
    for (Ref<Object>* shown : {&part->menu, &part->startCam}) *shown = Add();
    for (Ref<Object>* hidden : {&part->gameCam, &part->TrueFalseUI, &part->minigameUI}) *hidden = AddHidden(Root());
    paper = Add("paper");
    paper->tag = "wb";
  }

  void Start() {
    Frames(2);
    part->StartGame();
  }
  float PlaceOf(int couple) const { return part->couples[couple]->GetObject().Position().z; }

  Ref<JudgementController> part;
  Ref<Object> paper;
};

TEST_F(ThreeCoupleHallTest, ACutScenesEndMovesTheQueueUpAndTheThirdWinsTheDay) {
  Start();
  EXPECT_NEAR(SecondsUntilShown(paper), 3.75f, 0.04f);
  EXPECT_TRUE(part->TrueFalseUI->IsShown());
  part->FalsePoint();
  part->TimelineDone();
  EXPECT_FALSE(part->couples[0]->GetObject().IsShown());
  // The file names the second couple at once, while the paper takes another 2 s to come back.
  EXPECT_EQ(file->ManName->text, "Groom 1");
  EXPECT_NEAR(SecondsUntilShown(paper), 2, 0.04f);
  EXPECT_FLOAT_EQ(PlaceOf(1), 0);
  EXPECT_FLOAT_EQ(PlaceOf(2), 3);

  // Two more couples pass without a mark, and one wrong mark in three still leaves the day won.
  part->TimelineDone();
  part->TimelineDone();
  EXPECT_LT(SecondsUntilShown(GameManager::instance->winUI), 0.1f);
}

TEST_F(ThreeCoupleHallTest, TwoWrongMarksLoseTheDayBeforeTheThirdCouple) {
  Start();
  SecondsUntilShown(paper);
  for (const auto sendOff : {&JudgementController::WalkCoupletogether, &JudgementController::NarrativeDone}) {
    part->FalsePoint();
    (*part.*sendOff)();
    EXPECT_NEAR(SecondsUntilShown(part->trueFalsePoint[1], false), 2, 0.04f);
    // Even after the second mark the day is not over here; the end comes only with MoveCouple.
    EXPECT_FALSE(GameManager::instance->gameFinish);
    part->MoveCouple();
  }
  RunFor(2);
  EXPECT_TRUE(GameManager::instance->FailUI->IsShown());
  // The queue moved up once, after the first couple, which took the third from place 6 to 3. The
  // second mark ended the day, so it stays there.
  EXPECT_FLOAT_EQ(PlaceOf(2), 3);
}

TEST_F(ThreeCoupleHallTest, ADayDrivenFromElsewhereWaitsForItsHandBack) {
  part->extraWeddingEvent = true;
  Start();
  RunFor(10);
  EXPECT_TRUE(part->gameCam->IsShown());
  EXPECT_FALSE(part->TrueFalseUI->IsShown());
  EXPECT_EQ(file->ManName->text, "");
  // Still one unit behind its place, so the first couple has not been called in.
  EXPECT_FLOAT_EQ(PlaceOf(0), 1);
  part->FirstTalkDone();
  EXPECT_NEAR(SecondsUntilShown(paper), 0.5f, 0.04f);
}

TEST_F(ThreeCoupleHallTest, AMinigameTakesThePlaceOfTheJudgement) {
  part->extraMinigameAfterNotebook = true;
  Start();
  EXPECT_NEAR(SecondsUntilShown(part->minigameUI), 3.25f, 0.04f);
  RunFor(5);
  EXPECT_FALSE(paper->IsShown());
}

TEST_F(BareHallTest, TheLessonRevealsItsFinishControlOnlyToAFingerHeldForTwoSeconds) {
  auto& lesson = Add().Add<TutorialLevel_TutController>();
  for (Ref<Object>* hint : {&lesson.infoParent, &lesson.approveInfo, &lesson.aproveFinger, &lesson.signInfo,
                            &lesson.acceptSignInfo, &lesson.acceptSignFinger, &lesson.signFinishUi}) {
    *hint = AddHidden(Root());
  }
  hall->SignPart->isDrawing = true;
  Frames(2);
  const auto hold = [&](float seconds) {
    TheInput().FeedPress({10, 10});
    RunFor(seconds);
    TheInput().FeedRelease({10, 10});
    // The hint comes back only some time after the release, so the checks are made 3 s later.
    RunFor(3);
  };

  hold(1.9f);
  EXPECT_FALSE(lesson.signFinishUi->IsShown());
  EXPECT_TRUE(lesson.acceptSignFinger->IsShown());
  hold(2.1f);
  EXPECT_TRUE(lesson.signFinishUi->IsShown());
  // Once closed, the lesson shows neither the control nor the hint, even after a hold that is long
  // enough.
  lesson.CloseAfterSign();
  hold(2.1f);
  EXPECT_FALSE(lesson.signFinishUi->IsShown());
  EXPECT_FALSE(lesson.acceptSignFinger->IsShown());
}

}  // namespace
}  // namespace vow
