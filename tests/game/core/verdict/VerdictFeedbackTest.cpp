/*
 * Shows one verdict stamp twice and checks that it falls to its place and then hides the whole
 * effect.
 */
#include "game/core/verdict/VerdictFeedback.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using VerdictFeedbackTest = UiTest;

TEST_F(VerdictFeedbackTest, AStampReplaysFromItsStartAndHidesItsRoot) {
  Object& effect = Add();
  effect.Hide();
  auto& stamp = effect.AddChild("stamp", {0, 100, 0}).Add<DecisionEffect>();
  stamp.target = effect.AddChild("target");
  Frames(1);
  for (int verdict = 0; verdict < 2; ++verdict) {
    effect.Show();
    // Read before any frame passes: Show itself must put the stamp back at 100.
    EXPECT_EQ(stamp.GetObject().LocalPosition().y, 100);
    RunFor(0.5f);
    EXPECT_EQ(stamp.GetObject().LocalPosition().y, 0);
    RunFor(1.1f);
    EXPECT_FALSE(effect.IsShown());
  }
}

}  // namespace
}  // namespace vow
