#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ceremony/CoupleController.h"
#include "game/minigames/investigation/horoscope/HoroscopeCoupleController.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// The sphere's judging on a bare stage, with the first couple to be refused and the second to be married.
class HoroscopeTest : public GameTest {
 protected:
  void SetUp() override {
    OpenDay(4);
    Object& workings = AddHidden(Root(), "judging");
    judging = workings.Add<HoroscopeCoupleController>();
    judging->SetEnabled(false);
    for (int index = 0; index < 2; ++index) {
      Object& root = Root().AddChild("couple", {0, 0, 5.f + float(index)});
      auto& couple = root.Add<CoupleController>();
      couple.Man = root.AddChild("man");
      couple.Woman = root.AddChild("woman");
      couple.ManAnimator = AddBlankAnimator(*couple.Man, {"Walk", "Kiss", "Happy", "Cry"});
      couple.WomanAnimator = AddBlankAnimator(*couple.Woman, {"Walk", "Kiss", "Happy", "Cry"});
      couple.sourceMan = couple.Man->Add<AudioSource>();
      couple.sourceWoman = couple.Woman->Add<AudioSource>();
      couple.rightTransform = Root().AddChild("right exit", {5, 0, 0});
      couple.leftTransform = Root().AddChild("left exit", {-5, 0, 0});
      judging->couples[index] = couple;
      judging->couplesTransform[index] = Root().AddChild("spot", {0, 0, float(index)});
      judging->sphereUI[index] = AddHidden(Root(), "reading");
    }
    judging->coupleApprove = {false, true};
    judging->sphereRotate = Root().AddChild("sphere");
    judging->judgementUI = AddHidden(Root(), "judge");
    judging->tutorial = AddHidden(Root(), "hint");
    judging->source = workings.Add<AudioSource>();
  }

  /// As the wedding's intro does: the judging is enabled and asked for its first couple at once.
  void StartAsTheWeddingDoes() {
    judging->GetObject().Show();
    judging->SetEnabled(true);
    judging->MoveCouple();
  }

  /// Waits for the sphere to be ready, touches it, and waits for the buttons.
  void Read() {
    for (int frame = 0; frame < 600 && !judging->sphereSelectable; ++frame) Frames(1);
    ASSERT_TRUE(judging->sphereSelectable);
    judging->sphereSelectable = false;  // What a touch on the sphere does before the reading.
    judging->tutorial->Hide();
    judging->StartRoutine(judging->SphereRoutine());
    RunFor(HoroscopeCoupleController::kReadingAfter + HoroscopeCoupleController::kButtonsAfter + 0.05f);
    ASSERT_TRUE(judging->judgementUI->IsShown());
  }

  bool Ended() const { return GameManager::instance->winUI->IsShown() || GameManager::instance->FailUI->IsShown(); }

  Ref<HoroscopeCoupleController> judging;
};

TEST_F(HoroscopeTest, StartedTwiceTheQueueTakesOneReadingAndOneVerdictForACouple) {
  StartAsTheWeddingDoes();
  Read();  // Its own start asks for the couple again meanwhile, a second after it began.
  RunFor(1);
  EXPECT_FALSE(judging->sphereSelectable) << "the sphere is not readied again";
  EXPECT_FALSE(judging->tutorial->IsShown());

  judging->Approve();  // Wrong: they were to be refused.
  judging->Approve();
  judging->Reject();
  EXPECT_EQ(judging->falseCount, 1);
  RunFor(0.3f + HoroscopeCoupleController::kKissSeconds + 0.05f);
  EXPECT_EQ(judging->coupleNum, 1);
  Read();
  judging->Approve();
  RunFor(0.3f + HoroscopeCoupleController::kKissSeconds + 0.05f);
  EXPECT_EQ(judging->coupleNum, 2);
  EXPECT_TRUE(GameManager::instance->winUI->IsShown()) << "one wrong verdict is forgiven";
  judging->Reject();
  judging->MoveCouple();
  EXPECT_EQ(judging->coupleNum, 2) << "nothing reads past the two couples";
}

TEST_F(HoroscopeTest, TheEndWaitsForTheSecondCouplesLeaveSequence) {
  const struct {
    bool approveFirst, approveSecond;
    float lastLeaveSeconds;
    bool wins;
  } cases[] = {
      {false, true, 0.3f + HoroscopeCoupleController::kKissSeconds, true},  // Right twice.
      {true, false, HoroscopeCoupleController::kCrySeconds, false},         // Wrong twice, the second a tearful one.
      {true, true, 0.3f + HoroscopeCoupleController::kKissSeconds, true},   // One wrong.
  };
  for (const auto& game : cases) {
    SCOPED_TRACE(testing::Message() << game.approveFirst << game.approveSecond);
    SetUp();
    StartAsTheWeddingDoes();
    judging->Reject();  // Before any reading: ignored.
    EXPECT_EQ(judging->falseCount, 0);
    Read();
    game.approveFirst ? judging->Approve() : judging->Reject();
    Read();
    game.approveSecond ? judging->Approve() : judging->Reject();
    RunFor(game.lastLeaveSeconds - 0.1f);
    EXPECT_FALSE(Ended());
    RunFor(0.2f);
    EXPECT_EQ(GameManager::instance->winUI->IsShown(), game.wins);
    EXPECT_EQ(GameManager::instance->FailUI->IsShown(), !game.wins);
  }
}

}  // namespace
}  // namespace vow
