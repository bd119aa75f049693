/*
 * Runs days of the bare hall and checks the count of couples and wrong verdicts, the stamps, and
 * the seconds between one couple and the next. Couples are added first, then Begin starts the day
 * and Judge gives a verdict. Progress is read from outside: from the text of the file, from panels
 * that show or hide, and from the scene index. Two tables cover the verdicts and the ways a couple
 * leaves, and the tests after them take one special situation each.
 */
#include "game/ceremony/BareHall.h"

namespace vow {
namespace {

// Seconds by which a measured wait may be off, as time moves on frame by frame.
constexpr float kSlack = 0.06f;

struct VerdictCase {
  bool rightToApprove, selfDecision, approved;
  int wrong;
  bool rightStamp;
};

class VerdictTest : public BareHallTest, public testing::WithParamInterface<VerdictCase> {};

TEST_P(VerdictTest, IsStampedAndCountedAndNeverLosesAOneCoupleDay) {
  const VerdictCase verdict = GetParam();
  AddCouple(verdict.rightToApprove).selfDecision = verdict.selfDecision;
  Begin();
  Judge(verdict.approved);
  RunFor(1.6f);
  const GameManager& game = *GameManager::instance;
  EXPECT_EQ(hall->coupleNum, 1);
  EXPECT_EQ(hall->falseCount, verdict.wrong);
  EXPECT_EQ(game.trueDecisionEffect->IsShown(), verdict.rightStamp);
  EXPECT_EQ(game.falseDecisionEffect->IsShown(), verdict.wrong == 1);
  // One mistake is not enough to lose, so the rows with a wrong verdict must end in the win panel
  // too.
  RunFor(8);
  EXPECT_TRUE(game.winUI->IsShown());
}

// The selfDecision flag spares a wrong approval: the fifth row counts no mistake and shows neither
// stamp, while the sixth, a right approval, still gets the right stamp.
INSTANTIATE_TEST_SUITE_P(Hall, VerdictTest,
                         testing::ValuesIn<std::vector<VerdictCase>>({{true, false, true, 0, true},
                                                                      {true, false, false, 1, false},
                                                                      {false, false, true, 1, false},
                                                                      {false, false, false, 0, true},
                                                                      {false, true, true, 0, false},
                                                                      {true, true, true, 0, true}}));

struct LeaveCase {
  void (CoupleController::*leave)();
  float nextCoupleAfter;
  float womanEndsAt;
};

class LeaveTest : public BareHallTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, CallsTheNextCoupleOnTime) {
  AddCouple(true);
  AddCouple(true);
  Begin();
  SecondsUntilShown(hall->JudgementUI);
  EXPECT_THAT(hall->couples[1]->GetObject().Position(), IsNear(hall->coupleStartPose->Position()));
  // Taken before the count moves on, which is done by hand below since no verdict is given here.
  CoupleController& couple = hall->CurrentCouple();
  ++hall->coupleNum;
  (couple.*GetParam().leave)();
  EXPECT_NEAR(SecondsUntil([&] { return file->ManName->text == "Groom 1"; }), GetParam().nextCoupleAfter, kSlack);
  RunFor(3);
  EXPECT_NEAR(couple.Woman->Position().x, GetParam().womanEndsAt, 0.01f);
}

// The woman ends at x = 4 after a kiss or a walk together and at -4 on the other ways out.
// NewCouple only calls the next couple, so she stays at 0.
INSTANTIATE_TEST_SUITE_P(Hall, LeaveTest,
                         testing::ValuesIn<std::vector<LeaveCase>>({{&CoupleController::KissCouple, 6, 4},
                                                                    {&CoupleController::WalkTogether, 1.2f, 4},
                                                                    {&CoupleController::WalkSeperate, 1, -4},
                                                                    {&CoupleController::HappyCouple, 3, -4},
                                                                    {&CoupleController::CryCouple, 3.5f, -4},
                                                                    {&CoupleController::NewCouple, 1.5f, 0}}));

using WeddingPartTest = BareHallTest;

TEST_F(WeddingPartTest, WithoutPanelsEvenALostDayGoesOn) {
  AddCouple(true);
  AddCouple(true);
  // With two wrong verdicts the day is lost, but there is no panel to press, so the game has to
  // reach scene 4 by itself.
  LevelManager::instance->noUI = true;
  Begin();
  Judge(false);
  Judge(false);
  RunFor(8);
  EXPECT_EQ(SceneIndex(), 4);
}

TEST_F(WeddingPartTest, TheFileFindsAHiddenHallAndStopsAtTheLastCouple) {
  AddCouple(true);
  hall->couples[0]->ManAge = "31";
  file->TextUpdate();
  // One past the last couple: the update must keep the old text rather than read beyond the list.
  hall->coupleNum = 1;
  file->TextUpdate();
  EXPECT_EQ(file->ManName->text, "Groom 0");
  EXPECT_EQ(file->ManAge->text, ":31");
}

TEST_F(WeddingPartTest, AnOpeningStopsAtThreeLines) {
  CoupleEvent& event = AddCouple(true);
  event.haveFirstTalk = true;
  for (int i = 0; i < 4; ++i) event.firstTalkerBubble.emplace_back(AddHidden(Root()));
  // The first three timers make up the 6 s in the sum below, 10.25 s in all. A fourth line would
  // add another 4 s.
  event.firstTalkTimers = {1, 2, 3, 4};
  Begin();
  EXPECT_NEAR(SecondsUntilShown(hall->JudgementUI), 1 + 1.75f + 6 + 1.5f, kSlack);
  for (const Ref<Object>& bubble : event.firstTalkerBubble) EXPECT_FALSE(bubble->IsShown());
}

TEST_F(WeddingPartTest, ACutSceneGoesBeforeATalkAndEndsByItsTimer) {
  CoupleEvent& event = AddCouple(true);
  event.haveTimeline = event.haveApproveTalk = true;
  event.timeline = AddHidden(Root());
  event.TimelineTimer = 5;
  Begin();
  Judge(true);
  EXPECT_NEAR(SecondsUntilShown(event.timeline), 0.85f, kSlack);
  EXPECT_NEAR(SecondsUntilShown(event.timeline, false), 5, kSlack);
  EXPECT_NEAR(SecondsUntilShown(GameManager::instance->winUI), 2, kSlack);
}

TEST_F(WeddingPartTest, APleaLeavesTheVerdictToItsAnswer) {
  CoupleEvent& event = AddCouple(true);
  event.haveRejectTalk = event.haveRejectNarrative = event.selfDecision = true;
  event.NarrativeUI = AddHidden(Root());
  Begin();
  Judge(false);
  RunFor(10);
  ASSERT_TRUE(event.NarrativeUI->IsShown());
  // The rejection is wrong, yet nothing is counted while the plea waits. RejectAnyway then adds
  // the mistake, even though selfDecision is set.
  EXPECT_EQ(hall->falseCount, 0);
  EXPECT_FALSE(GameManager::instance->gameFinish);
  event.RejectAnyway();
  EXPECT_EQ(hall->falseCount, 1);
  EXPECT_EQ(hall->coupleNum, 1);
}

}  // namespace
}  // namespace vow
