/*
 * Presses and drags a joystick that covers the lower half of the screen, and reads its tilt and
 * the places of its base and knob. The base is shown only while a press holds the stick, and it
 * moves to the point of the press. Tilt is the distance from there divided by the radius, never
 * longer than 1.
 */
#include "engine/ui/Joystick.h"

#include "support/UiTest.h"

namespace vow {
namespace {

class JoystickTest : public UiTest {
 protected:
  // The stick is already there, as member initializers run before this body. The base is as wide
  // as two radii.
  JoystickTest() {
    stick.radius = 100;
    stick.base = AddElement(stick.GetObject(), "base", {.size = Vec2(200)});
    stick.knob = AddElement(*stick.base, "knob", {.size = Vec2(80)});
  }

  /// The lower half of the screen.
  Joystick& stick =
      AddElement(canvas, "stick", {.anchor = anchor::kBottom, .size = {1080, 960}, .pivot = anchor::kBottom})
          .Add<Joystick>();
};

TEST_F(JoystickTest, ItAppearsUnderThePressAndTiltsWithinACircleWithNoDeadZoneOrSnapping) {
  Frames(1);
  EXPECT_FALSE(stick.base->IsActive());
  const Vec2 press{300, 400};
  Press(press);
  EXPECT_TRUE(stick.base->IsActive());
  EXPECT_THAT(Vec2(stick.base->Position()), IsNear(press));
  EXPECT_EQ(stick.Tilt(), Vec2(0));

  const struct {
    Vec2 move;
    Vec2 tilt;
  } cases[] = {
      {{3, 0}, {0.03f, 0}},          // the smallest move counts
      {{-40, 2}, {-0.4f, 0.02f}},    // nearly level stays off the axis
      {{60, 60}, {0.6f, 0.6f}},      // the corner of the square is past the circle only beyond the radius
      {{300, -400}, {0.6f, -0.8f}},  // far out, held to the rim in the same direction
  };
  for (const auto& [move, tilt] : cases) {
    // Each move counts from the press, not from the case before. The last is 500 long, so it is
    // cut to 300/500 and -400/500.
    MoveTo(press + move);
    EXPECT_THAT(Vec2(stick.Horizontal(), stick.Vertical()), IsNear(tilt)) << move.x << ", " << move.y;
    EXPECT_THAT(Vec2(stick.knob->Position()), IsNear(press + 100.f * tilt));
  }
  Release();
  EXPECT_EQ(stick.Tilt(), Vec2(0));
  EXPECT_FALSE(stick.base->IsActive());
}

TEST_F(JoystickTest, ItReadsExactlyZeroWhileHiddenDisabledOrWithNoGameTime) {
  const std::pair<const char*, std::function<void(bool)>> stops[] = {
      {"hidden", [&](bool stop) { stick.GetObject().SetActive(!stop); }},
      {"disabled", [&](bool stop) { stick.interactable = !stop; }},
      {"time scale 0", [&](bool stop) { Time().scale = stop ? 0.f : 1.f; }},
      {"frozen", [&](bool stop) { Time().frozen = stop; }},
  };
  for (const auto& [name, stop] : stops) {
    Press({540, 300});
    MoveTo({640, 300});
    // Makes sure that there is a full tilt to lose, so the zero below comes from the stop.
    ASSERT_EQ(stick.Horizontal(), 1) << name;
    stop(true);
    Frames(1);
    EXPECT_EQ(stick.Tilt(), Vec2(0)) << name;
    // Undone before the next round, which needs a working stick again.
    stop(false);
    Release();
  }
}

TEST_F(JoystickTest, APressThatBeginsOnAnotherControlNeverMovesIt) {
  AddElement(canvas, "button", {.at = {0, -500}, .size = {300, 150}}).Add<Button>();
  // The button lies inside the stick's area, so this point belongs to both, and the button takes
  // the whole drag.
  Press({540, 460});
  MoveTo({200, 300});
  EXPECT_EQ(stick.Tilt(), Vec2(0));
  EXPECT_FALSE(stick.base->IsActive());
  Release();
  Press({200, 300});
  MoveTo({250, 300});
  EXPECT_EQ(stick.Horizontal(), 0.5f);
}

}  // namespace
}  // namespace vow
