/*
 * Checks the love meter's verdict at its threshold and the turning platform's way back to its
 * starting pose. Both tests run a table of cases within one opened game and drive the components
 * directly, without a player's touches.
 */
#include "game/minigames/investigation/love_meter/LoveMeterMachine.h"
#include "game/minigames/investigation/love_meter/MachineRotate.h"
#include "support/GameTest.h"

namespace vow {
namespace {

using LoveMeterTest = GameTest;

TEST_F(LoveMeterTest, TrueLoveBeginsAtSixtyPercent) {
  const struct {
    float love;
    bool approve;
    bool wins;
  } cases[] = {{0.6f, true, true}, {0.6f, false, false}, {0.59f, true, false}, {0.59f, false, true}};
  for (const auto& verdict : cases) {
    SCOPED_TRACE(testing::Message() << verdict.love << (verdict.approve ? " approved" : " rejected"));
    // The day is opened anew for each case, so that the win or fail screen of the case before does
    // not count for this one.
    OpenDay(4);
    auto& machine = Root().AddChild("machine").Add<LoveMeterMachine>();
    machine.SetEnabled(false);
    machine.targetValue = verdict.love;
    machine.manAnim = machine.womanAnim = AddBlankAnimator(machine.GetObject(), {"Happy", "Cry"});
    // One hidden object serves all three links, as the test looks only at the final screens.
    machine.JudgeUI = machine.happySounds = machine.crySounds = AddHidden(Root());
    verdict.approve ? machine.Approve() : machine.Reject();
    RunFor(3.1f);
    EXPECT_EQ(GameManager::instance->winUI->IsShown(), verdict.wins);
    EXPECT_EQ(GameManager::instance->FailUI->IsShown(), !verdict.wins);
  }
}

TEST_F(LoveMeterTest, ThePlatformSlowsOnlyFromAFastSpinAndComesHome) {
  const struct {
    float acceleration;
    // How long the platform turns before it starts back. The test looks 0.1 s before this moment
    // and 0.2 s after it.
    float seconds;
  } cases[] = {{20, 3}, {100, 5}};
  OpenDay(4);
  for (const auto& spin : cases) {
    // Pitched by -90 degrees, the platform has its forward axis pointing up, so turning about that
    // axis must leave Forward().y at 1.
    Object& platform = Root().AddChild("platform", {}, {-90, 0, 0});
    auto& rotate = platform.Add<MachineRotate>();
    rotate.acceleration = spin.acceleration;
    rotate.deceleration = 100;
    rotate.maxSpeed = 400;
    rotate.StartRotation();
    RunFor(spin.seconds - 0.1f);
    EXPECT_TRUE(rotate.isRotating);
    EXPECT_NEAR(platform.Forward().y, 1, 1e-3) << "it stays level";
    RunFor(0.3f);
    EXPECT_TRUE(rotate.isReturning);
    RunFor(20);
    EXPECT_FALSE(rotate.isReturning);
    // The right axis shows the turn that the forward axis cannot: it lies along kRight again only
    // when the platform is back at its first angle.
    EXPECT_LT(glm::distance(platform.Right(), kRight), 2e-3f);
  }
}

}  // namespace
}  // namespace vow
