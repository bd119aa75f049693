#include <gmock/gmock.h>

#include "content/BuildList.h"
#include "engine/scene/Wiring.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using testing::IsEmpty;

// A fault here would otherwise show only when a way happens to walk that branch.
class EveryScene : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  EveryScene() : EngineTest({.scenes = TheBuildList()}) {}
};

TEST_P(EveryScene, IsWiredWhenBuilt) {
  const std::unique_ptr<Scene> scene = engine.Build(GetParam());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scene, EveryScene, testing::Range(0, int(TheBuildList().size())));

}  // namespace
}  // namespace vow
