/*
 * Feeds pointer events, text and keys by hand, then steps frames to see how they are shared out.
 * Events fed together may take several frames to appear, since each press and release here gets a
 * frame of its own. The last test needs no events and checks how a window's shape maps to screen
 * units.
 */
#include "engine/input/Input.h"

#include "engine/input/Screen.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

class InputTest : public EngineTest {
 protected:
  /// A letter a frame: Down, Up, Moving while held, Resting while held, or a dot.
  std::string Trace(int frames) {
    std::string trace;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      const PointerState& p = Pointer();
      trace += p.down ? 'D' : p.up ? 'U' : !p.held ? '.' : p.delta != Vec2(0) ? 'M' : 'R';
    }
    return trace;
  }

  Input& input = TheInput();
};

TEST_F(InputTest, QuickTapsInOnePollAreAllSeenWhereTheyFell) {
  for (const Vec2& place : {Vec2(10, 10), Vec2(500, 500)}) {
    input.FeedPress(place);
    input.FeedRelease(place);
  }
  EXPECT_EQ(Trace(2), "DU");
  EXPECT_EQ(Pointer().position, Vec2(10, 10));
  EXPECT_EQ(Trace(3), "DU.");
}

TEST_F(InputTest, ASteadyDragNeverRestsWhenSeveralFramesShareAPoll) {
  input.FeedPress({0, 0});
  input.FeedMove({0, 30});
  input.SpreadOver(4);
  // The press takes the first frame, so the 30 units are split over the other three, 10 in each.
  EXPECT_EQ(Trace(4), "DMMM");
  EXPECT_THAT(Pointer().delta, IsNear(Vec2(0, 10)));
  input.FeedRelease({0, 90});
  input.SpreadOver(4);
  EXPECT_EQ(Trace(5), "MMMU.");
  EXPECT_THAT(Pointer().position, IsNear(Vec2(0, 90)));
}

TEST_F(InputTest, TextAndKeysKeepTheirOrder) {
  input.FeedText("é");
  input.FeedKey(Key::Backspace);
  Frames(1);
  EXPECT_EQ(input.TypedText(), "é");
  // The key was fed after the text, so it waits for the next frame.
  EXPECT_FALSE(input.KeyDown(Key::Backspace));
  Frames(1);
  EXPECT_EQ(input.TypedText(), "");
  EXPECT_TRUE(input.KeyDown(Key::Backspace));
}

TEST_F(InputTest, TallWindowsExtendTheScreenAndOthersGetBars) {
  struct Case {
    glm::ivec2 window;
    float height;
    Vec2 topLeft;  ///< The window's top left corner in screen units.
  };
  // At 540 by 1460, 1080 units across make 2920 up; the screen stops at 2520, which leaves 200
  // above and below and puts the corner at 2720.
  for (const Case& c : {Case{{540, 960}, 1920, {0, 1920}},
                        {{540, 1200}, 2400, {0, 2400}},
                        {{540, 1460}, 2520, {0, 2720}},
                        {{1540, 960}, 1920, {-1000, 1920}}}) {
    auto& screen = engine.Get<Screen>();
    screen.FitWindow(c.window);
    EXPECT_EQ(screen.Size(), Vec2(1080, c.height));
    EXPECT_THAT(screen.FromWindow({0, 0}), IsNear(c.topLeft));
    EXPECT_THAT(screen.FromWindow({0.5f, 0.5f}), IsNear(screen.Size() * 0.5f));
  }
}

}  // namespace
}  // namespace vow
