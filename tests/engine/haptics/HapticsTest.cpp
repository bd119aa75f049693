/*
 * Plays clips through a haptics service whose output is a plain float, so a check reads the
 * strength last sent to the motor.
 */
#include "engine/haptics/Haptics.h"

#include "support/EngineTest.h"

namespace vow {
namespace {

class HapticsTest : public EngineTest {
 protected:
  HapticsTest() {
    engine.Install(std::make_unique<Haptics>([this](float strength) { motor = strength; }));
  }

  float MotorAfter(float seconds) {
    RunFor(seconds);
    return motor;
  }

  float motor = 0;
  HapticSource& source = Add().Add<HapticSource>(HapticClip{0.5f, 1});
};

TEST_F(HapticsTest, TheMotorFollowsTheClipTheOutputLevelAndThePause) {
  source.Play();
  EXPECT_EQ(MotorAfter(0.3f), 0.5f);
  TheHaptics().outputLevel = 0;
  EXPECT_EQ(MotorAfter(0.3f), 0);
  TheHaptics().outputLevel = 1;
  EXPECT_EQ(MotorAfter(0.3f), 0.5f);
  engine.SetPaused(true);
  EXPECT_EQ(motor, 0);
  engine.SetPaused(false);
  // The muted 0.3 s counted too: 0.9 s had passed before the pause, so the 1 s clip ends within
  // this stretch.
  EXPECT_EQ(MotorAfter(0.3f), 0);
}

TEST_F(HapticsTest, ALoopEndsWithItsOwnSourceOnly) {
  source.loop = true;
  source.Play();
  // Stopping a source that was not playing must leave the loop alone.
  Add().Add<HapticSource>().Stop();
  EXPECT_EQ(MotorAfter(3.5f), 0.5f);
  source.GetObject().Hide();
  EXPECT_EQ(MotorAfter(0.02f), 0);
}

}  // namespace
}  // namespace vow
