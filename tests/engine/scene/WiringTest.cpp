/*
 * Builds one scene that is wired properly and one that is not, and compares the errors reported.
 * Lever states its needs in CheckWiring, and StateRule adds a condition to an object. The checks
 * run as part of building a scene, so the tests only build or load one and then collect the
 * errors.
 */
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
  Ref<Object> bubble;
  AudioClip voice;
  static constexpr float kLineSeconds = 2;

  // States what must hold: a linked handle, an arm that knows "Pull", a board tagged "wb", and a
  // voice no longer than its line.
  void CheckWiring(Wiring& wiring) const override {
    wiring.Need(handle, "handle");
    wiring.Gesture(arm, "Pull");
    wiring.Tagged(board, "wb");
    wiring.Line(bubble, voice, kLineSeconds, "bubble");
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
  lever.bubble = root.AddChild("bubble");
  // Exactly as long as the line, which still passes; only a longer voice is a fault.
  lever.voice = AudioClip("pull!", Lever::kLineSeconds);
  StateRule(root, "one lever", [] { return true; });
}

void MiswiredLever(Scene& scene) {
  Object& root = scene.Add("lever");
  auto& lever = root.Add<Lever>();
  lever.arm = root.Add<Animator>();
  lever.arm->Add("Push");
  lever.board = root.AddChild("board");
  lever.bubble = root.AddChild("bubble");
  lever.voice = AudioClip("a long speech", 2.5f);  // Written with a wait of its own, not the lever's.
  // The rule sits on a hidden object, the last child added, to show that hiding does not exempt it
  // from the check.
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

TEST_F(WiringTest, EachMissingLinkUnknownNameMissingTagLongVoiceAndBrokenRuleIsReportedWhenTheSceneIsBuilt) {
  engine.LoadScene(1);
  Frames(1);
  // The list must match in full and in order: the lever's faults as CheckWiring asks for them,
  // then the broken rule.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("scene 1"), HasSubstr("Lever on lever"), HasSubstr("handle is not linked")),
                          HasSubstr("does not know \"Pull\""), HasSubstr("lever/board is not tagged \"wb\""),
                          HasSubstr("the voice of bubble lasts 2.50 s, longer than its line of 2 s"),
                          HasSubstr("it needs one lever")));
}

}  // namespace
}  // namespace vow
