/*
 * Pins down the conventions for rotations: the order of the axes, the range in which angles are
 * read back, and what happens in degenerate cases. Mostly, turned directions are compared within a
 * tolerance, since different angles can describe one rotation.
 */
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
  // At an x of 90 degrees, y and z turn about the same line and only their difference counts, so
  // {90, 30, 10} reads back as {90, 20, 0}.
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

TEST(Math, RotateTowardsGoesTheShortWayByAtMostTheStepAndLandsExactly) {
  const struct {
    float from, to, step, reached;  // Degrees about the vertical.
  } cases[] = {{0, 90, 30, 30}, {0, 90, 120, 90}, {350, 10, 5, 355}, {10, 350, 15, 355}, {0, 90, 0, 0}};
  for (const auto& [from, to, step, reached] : cases) {
    const Quat turned = RotateTowards(FromEuler({0, from, 0}), FromEuler({0, to, 0}), step);
    EXPECT_THAT(turned * kForward, IsNear(FromEuler({0, reached, 0}) * kForward)) << from << " to " << to;
  }
  const Quat target = FromEuler({20, 200, 0});
  // Half a degree is less than the step, so the target itself comes back and can be compared
  // exactly.
  EXPECT_EQ(RotateTowards(FromEuler({20, 199.5f, 0}), target, 1), target);
}

}  // namespace
}  // namespace vow
