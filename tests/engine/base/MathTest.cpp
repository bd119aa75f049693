#include "engine/base/Math.h"

#include "support/EngineTest.h"

namespace vow {
namespace {

TEST(Math, EulerAnglesAreLeftHandedAndApplyZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  // Right goes up about z, forward about x, and right again about y.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
}

TEST(Math, EulerAnglesReadBackFrom0To360) {
  const std::pair<Vec3, Vec3> cases[] = {{{0, 0, 0}, {0, 0, 0}},          {{-10, -90, 20}, {350, 270, 20}},
                                         {{0, 180, 0}, {0, 180, 0}},      {{0, 360, 0}, {0, 0, 0}},
                                         {{-90, -125, 0}, {270, 235, 0}}, {{90, 30, 10}, {90, 20, 0}}};
  for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 0.02f));
}

TEST(Math, LookRotationCopesWithStraightUpAndNothing) {
  for (const Vec3& way : {Vec3(1, 2, -3), kUp, -kUp})
    EXPECT_THAT(LookRotation(way) * kForward, IsNear(glm::normalize(way)));
  EXPECT_THAT(LookRotation({}) * kForward, IsNear(kForward));
}

}  // namespace
}  // namespace vow
