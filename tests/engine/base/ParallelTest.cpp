/*
 * Nests a loop of 50 jobs in one of 40 and expects each of the 2000 counters, one per job, to read
 * 1.
 */
#include "engine/base/Parallel.h"

#include <gmock/gmock.h>

namespace vow {
namespace {

TEST(Parallel, NestedLoopsRunEveryJobOnce) {
  std::vector<int> runs(2000);
  ParallelFor(40, [&](int row) { ParallelFor(50, [&](int column) { ++runs[row * 50 + column]; }); });
  EXPECT_THAT(runs, testing::Each(1));
}

}  // namespace
}  // namespace vow
