/*
 * Feeds the pacer made-up refresh times and counts the frames it owes.
 */
#include "engine/window/FramePacer.h"

#include <gmock/gmock.h>

namespace vow {
namespace {

TEST(FramePacer, GivesSixtyFramesASecondAtAnyRefreshRate) {
  for (const int hertz : {15, 30, 50, 60, 75, 144, 240}) {
    FramePacer pacer;
    int frames = 0;
    // At 15 Hz that averages four frames per refresh, at 240 Hz one in four refreshes.
    for (int refresh = 0; refresh < hertz * 10; ++refresh) frames += pacer.FramesOwed(1.0 / hertz);
    EXPECT_EQ(frames, 600) << hertz;
  }
}

TEST(FramePacer, DropsAHitchAndRidesOutJitter) {
  FramePacer pacer;
  EXPECT_EQ(pacer.FramesOwed(3600), FramePacer::kMaxFrames);
  for (const double jitter : {0.004, -0.004, -0.004, 0.004}) EXPECT_EQ(pacer.FramesOwed(1.0 / 60 + jitter), 1);
}

}  // namespace
}  // namespace vow
