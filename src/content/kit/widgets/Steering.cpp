/*
 * Builds a floating joystick and a looping demonstration of it from the same dish and knob, so
 * that the two look alike. The joystick's parts are handed to the engine's Joystick, which does
 * the steering. The hint has its own component, which moves the knob and a gloved hand by a clock
 * that restarts on each showing.
 */
#include "content/kit/widgets/Steering.h"

#include "content/kit/widgets/Glove.h"
#include "content/kit/widgets/Icons.h"
#include "content/kit/widgets/Labels.h"
#include "content/kit/widgets/Screens.h"
#include "engine/scene/Clock.h"

namespace vow {
namespace {

constexpr float kRadius = 150;
constexpr float kBaseSize = 2 * kRadius + 70;
constexpr float kKnobSize = 150;

/// A see-through dish in a white rim, with arrows toward its four sides.
Object& AddBase(Object& parent, const Hue& hue) {
  const Picture dish{
      {.source = RoundedRect{style::kRound, 20}, .color = style::kShadow.WithAlpha(0.22f), .offset = {0, -12}},
      {.source = RoundedRect{.radius = style::kRound, .border = 10}, .color = kWhite.WithAlpha(0.95f)},
      {.source = RoundedRect{style::kRound},
       .color = hue.top.WithAlpha(0.42f),
       .bottom = hue.bottom.WithAlpha(0.62f),
       .grow = Vec2(-10)},
      {.source = RoundedRect{.radius = style::kRound, .border = 4},
       .color = kWhite.WithAlpha(0.45f),
       .grow = Vec2(-58)},
      {.source = RoundedRect{style::kRound},
       .color = kWhite.WithAlpha(0.32f),
       .bottom = kWhite.WithAlpha(0.02f),
       .part = {{0.18f, 0.52f}, {0.82f, 0.93f}}},
  };
  Object& base = AddImage(parent, "base", dish, {.size = Vec2(kBaseSize)}).GetObject();
  for (int side = 0; side < 4; ++side) {
    // Each arrow element is as large as the dish and turns about its middle, which carries the
    // chevron from the right edge to the next side: `side` 1 turns it by 90 degrees, to the top.
    Object& arrow = AddElement(base, "arrow", {.size = Vec2(kBaseSize)});
    arrow.SetLocalEuler({0, 0, 90.f * float(side)});
    AddImage(arrow, "chevron", Picture{{.source = icon::Right(), .color = kWhite.WithAlpha(0.85f)}},
             {.anchor = anchor::kRight, .at = {-32, 0}, .size = Vec2(46)});
  }
  return base;
}

Object& AddKnob(Object& base, const Hue& hue) {
  return AddImage(base, "knob", style::Glossy(hue, kKnobSize), {.size = Vec2(kKnobSize)}).GetObject();
}

class SteerHint : public Component {
 public:
  Ref<Object> art;
  Ref<Object> knob;
  Ref<Object> hand;

 private:
  static constexpr float kLoopSeconds = 2.6f;
  static constexpr float kDown = 0.12f;
  static constexpr float kUp = 0.86f;

  void OnEnable() override { seconds_ = 0; }

  void OnLateUpdate() override {
    seconds_ += kFrameSeconds;
    const float t = std::fmod(seconds_ / kLoopSeconds, 1.f);
    // `seconds_` is not wrapped, so the quarter-second fade-in happens once per showing, while the
    // dimming to half comes at the end of each loop.
    art->Get<UiGroup>().alpha = Clamp01(seconds_ * 4) * (1 - 0.5f * SmoothStep(kUp, 1, t));
    // Right, left, then a turn upward and round: a figure of eight, from the middle and back to it.
    const float way = SmoothStep(kDown, kUp, t);
    // The upward part swings twice as fast as the sideways part. An eighth of the way gives about
    // (0.71, 0.6), a quarter (1, 0), half (0, 0) and three quarters (-1, 0).
    const Vec2 tilt{std::sin(way * kTau), 0.6f * std::sin(way * 2 * kTau)};
    knob->SetLocalPosition(Vec3(kRadius * 0.85f * tilt, 0));
    // Is 1 at both ends of the loop and 0 from `kDown` to `kUp`, so the hand is down for the whole
    // movement and does not jump where the loop starts over.
    const float lifted = 1 - SmoothStep(0, kDown, t) + SmoothStep(kUp, 1, t);
    knob->SetLocalScale(1 - 0.08f * (1 - lifted));
    hand->SetLocalPosition(Vec3(lifted * Vec2(26, -34), 0));
    hand->SetLocalScale(Lerp(0.9f, 1.05f, lifted));
  }

  float seconds_ = 0;
};

}  // namespace

// Stretches over the screen, loses the height of both bands and shifts by half their difference.
// Bands of 200 below and 100 above would take 300 off the height and move the middle up by 50.
Place SteeringArea() {
  return {
      .at = {0, (kButtonBandHeight - kHudHeight) / 2}, .size = {0, -kHudHeight - kButtonBandHeight}, .stretch = {1, 1}};
}

Joystick& AddJoystick(Object& screen, const Place& area, const Hue& hue) {
  Object& root = AddElement(screen, "joystick", area);
  auto& stick = root.Add<Joystick>();
  stick.radius = kRadius;
  Object& base = AddBase(root, hue);
  stick.base = base;
  stick.knob = AddKnob(base, hue);
  base.Hide();
  return stick;
}

Object& AddSteerHint(Object& screen, Vec2 at, std::string caption) {
  Object& root = AddElement(screen, "steer hint", {.at = at});
  auto& motion = root.Add<SteerHint>();
  Object& art = AddElement(root, "art");
  // The group is on `art`, so one alpha fades dish, knob, hand and caption together.
  art.Add<UiGroup>().blocksPointer = false;
  motion.art = art;
  Object& base = AddBase(art, hue::kPink);
  base.Get<Image>().color.a = 0.8f;
  motion.knob = AddKnob(base, hue::kPink);
  motion.hand = AddGlove(*motion.knob);
  if (!caption.empty()) AddTitle(art, std::move(caption), {.at = {0, -kBaseSize / 2 - 70}, .size = {900, 0}}, 56);
  return root;
}

}  // namespace vow
