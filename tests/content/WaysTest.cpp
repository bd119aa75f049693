/*
 * Plays each way from its own save and seed, and checks that it ends in the outcome it declares.
 */
#include <gmock/gmock.h>

#include "walkthroughs/Way.h"

namespace vow {

static void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

namespace {

class Ways : public testing::TestWithParam<Way> {};

TEST_P(Ways, PlaysToItsEnding) {
  const Way& way = GetParam();
  Playthrough game({.save = SaveFor(way), .seed = way.seed});
  const WayResult result = PlayWay(way, game);
  // Must stop here on a failure, because the outcome is dereferenced next.
  ASSERT_TRUE(result.failure.empty()) << result.failure;
  EXPECT_STREQ(NameOf(*result.outcome), NameOf(way.outcome));
}

// GoogleTest wants only letters, digits and underscores here, so "second thoughts" in scene 8
// becomes 08_second_thoughts.
std::string CaseName(const testing::TestParamInfo<Way>& info) {
  std::string name = fmt::format("{:02}_{}", info.param.scene, info.param.name);
  std::replace_if(
      name.begin(), name.end(), [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scene, Ways, testing::ValuesIn(AllWays()), CaseName);

}  // namespace
}  // namespace vow
