/*
 * Tries two menu pieces on a bare canvas: a panel that opens by itself for reading and a list
 * moved by two arrow buttons.
 */
#include "engine/ui/ScrollView.h"
#include "game/core/shell/MenuControls.h"
#include "game/core/shell/Panels.h"
#include "support/GameTest.h"
#include "support/UiTest.h"

namespace vow {
namespace {

using ShellTest = UiTest;

TEST_F(ShellTest, AnInfoPanelPopsInWithTimeStoppedAndClosesAfterReading) {
  auto& info = Add().Add<InfoPanelController>();
  info.panel = Add();
  info.panel->Add<UI_Anims>();
  info.panel->Hide();
  info.readTime = 2;
  Time().scale = 0;
  Frames(1);
  info.OpenPanel();
  // The opening animation must finish although game time is stopped, but the reading time must not
  // run out. It starts to count when time does.
  RunFor(3);
  EXPECT_EQ(info.panel->LocalScale().x, 1);
  Time().scale = 1;
  RunFor(2.4f);
  EXPECT_FALSE(info.panel->IsShown());
}

TEST_F(ShellTest, AListsArrowsRestAtItsEnds) {
  ScrollView& list = AddScrollView(canvas, "list", {.size = Vec2(200)}, ScrollAxis::Horizontal, 937);
  auto& roll = list.GetObject().Add<HorizontallRoll>();
  roll.up = AddElement(canvas, "up").Add<Button>();
  roll.down = AddElement(canvas, "down").Add<Button>();
  // A frame passes first, so the arrows have caught up with the list. The pair is down, then up.
  const auto usable = [&] {
    Frames(1);
    return std::pair(roll.down->interactable, roll.up->interactable);
  };
  EXPECT_EQ(usable(), std::pair(false, true));
  // Close to the end but not at it. One step up stops at the end and rests that arrow, and one
  // step back frees it.
  list.SetNormalizedPosition(0.95f);
  EXPECT_EQ(usable(), std::pair(true, true));
  roll.Up();
  EXPECT_EQ(usable(), std::pair(true, false));
  roll.Down();
  EXPECT_EQ(usable(), std::pair(true, true));
}

}  // namespace
}  // namespace vow
