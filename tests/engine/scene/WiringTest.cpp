#include "engine/scene/Wiring.h"

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Lever : Behaviour {
  Ref<Object> handle;
  Ref<Animator> arm;
  Ref<Object> board;

  void CheckWiring(Wiring& wiring) const override {
    wiring.Need(handle, "handle");
    wiring.Gesture(arm, "Pull");
    wiring.Tagged(board, "wb");
  }
};

// The lever is built whole in the first scene, and with every link wrong in the second.
void WiredLever(Scene& scene) {
  Object& root = scene.Add("lever");
  auto& lever = root.Add<Lever>();
  lever.handle = root.AddChild("handle");
  lever.arm = root.Add<Animator>();
  lever.arm->Add("Pull");
  lever.board = root.AddChild("board");
  lever.board->tag = "wb";
  StateRule(root, "one lever", [] { return true; });
}

void MiswiredLever(Scene& scene) {
  Object& root = scene.Add("lever");
  auto& lever = root.Add<Lever>();
  lever.arm = root.Add<Animator>();
  lever.arm->Add("Push");
  lever.board = root.AddChild("board");
  root.AddChild("hidden").Hide();
  StateRule(*root.Children().back(), "one lever", [] { return false; });
}

class WiringTest : public EngineTest {
 protected:
  WiringTest() : EngineTest({.scenes = {{"wired", WiredLever}, {"miswired", MiswiredLever}}}) {}
};

TEST_F(WiringTest, AWellWiredSceneHasNoFaults) {
  engine.Build(0);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(WiringTest, EachMissingLinkUnknownNameMissingTagAndBrokenRuleIsReportedWhenTheSceneIsBuilt) {
  engine.LoadScene(1);
  Frames(1);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("scene 1"), HasSubstr("Lever on lever"), HasSubstr("handle is not linked")),
                          HasSubstr("does not know \"Pull\""), HasSubstr("lever/board is not tagged \"wb\""),
                          HasSubstr("it needs one lever")));
}

}  // namespace
}  // namespace vow
