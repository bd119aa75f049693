/*
 * Taps toggles that share a group and logs each change with the toggle's place, so that the order
 * of changes can be checked as well as the final state.
 */
#include "engine/ui/ToggleGroup.h"

#include "support/UiTest.h"

namespace vow {
namespace {

using testing::ElementsAre;

class ToggleGroupTest : public UiTest {
 protected:
  // The x counts from the middle of the screen and doubles as the toggle's name in the log.
  template <class T = Toggle>
  T& AddMember(float x) {
    auto& toggle = AddElement(canvas, "toggle", {.at = {x, 0}, .size = {150, 150}}).Add<T>();
    group.Join(toggle);
    toggle.onValueChanged.Add([this, x](bool on) { log.push_back(fmt::format("{} {}", x, on ? "on" : "off")); });
    return toggle;
  }
  void TapAt(float x) { Tap(Vec2(540 + x, 960)); }

  ToggleGroup& group = Add("skills").Add<ToggleGroup>();
  std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, AtMostOneIsOnAndTheOneThatIsOnStaysOnUnlessSwitchingOffIsAllowed) {
  Toggle& left = AddMember(-200);
  AddMember(0);
  TapAt(-200);
  TapAt(0);
  TapAt(0);
  left.SetOn(true);
  // The old toggle goes off before the new one comes on. The second tap on 0 changes nothing and
  // so logs nothing.
  EXPECT_THAT(log, ElementsAre("-200 on", "-200 off", "0 on", "0 off", "-200 on"));
  EXPECT_EQ(group.On(), &left);

  group.allowSwitchOff = true;
  TapAt(-200);
  EXPECT_EQ(group.On(), nullptr);
}

TEST_F(ToggleGroupTest, ASpentSkillIgnoresTapsUntilItHasChargedInGameTime) {
  auto& fire = AddMember<SkillToggle>(-200);
  fire.chargeSeconds = 2;
  fire.ring = AddImage(fire.GetObject(), "ring", RoundedRect{});
  int charged = 0;
  fire.onCharged.Add([&] { ++charged; });
  TapAt(-200);
  fire.Spend();
  EXPECT_FALSE(fire.IsOn());
  RunFor(1);
  EXPECT_NEAR(fire.ring->fillAmount, 0.5f, 0.02f);
  TapAt(-200);
  EXPECT_FALSE(fire.IsOn());
  Time().scale = 0;
  RunFor(3);
  EXPECT_LT(fire.Charge(), 0.6f);
  Time().scale = 1;
  // One second was charged before time stopped, so 1.1 more passes the 2 needed.
  RunFor(1.1f);
  EXPECT_EQ(fire.ring->fillAmount, 1);
  TapAt(-200);
  EXPECT_TRUE(fire.IsOn());
  EXPECT_EQ(charged, 1);
  EXPECT_THAT(log, ElementsAre("-200 on", "-200 off", "-200 on"));
}

}  // namespace
}  // namespace vow
