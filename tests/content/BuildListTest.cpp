#include <gmock/gmock.h>

#include "content/BuildList.h"
#include "support/GameTest.h"

namespace vow {
namespace {

/// The rules' tests run on bare scenes, without the content, yet their routes count the real game's scenes.
struct BareGame : GameTest {
  using GameTest::kSceneCount;
};

TEST(BuildList, HasAsManyScenesAsTheBareGameOfTheRulesTests) {
  EXPECT_EQ(std::ssize(TheBuildList()), BareGame::kSceneCount);
}

}  // namespace
}  // namespace vow
