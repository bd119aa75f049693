/*
 * Builds bars, rings and sliders from a track image with a fill image on it, whose fillAmount
 * starts at 0 and is the caller's to drive. Measures such as the icon, the knob and the ring's
 * band derive from the size of the placed track, so the track is always created first. A slider is
 * a bar with a knob, both handed to a Slider component.
 */
#include "content/kit/widgets/Bars.h"

#include "content/kit/widgets/Screens.h"

namespace vow {
namespace {

constexpr Vec2 kUsualBarSize{640, 56};
constexpr Color kTrack = 0x4E2A9E;

}  // namespace

Bar AddBar(Object& parent, std::string name, const Place& place, const Hue& hue, const Picture& icon) {
  Picture track = style::Card(style::kRound);
  track.coats.push_back({.source = RoundedRect{style::kRound}, .color = 0x3C1F80, .bottom = kTrack, .grow = Vec2(-6)});
  Object& root = AddImage(parent, std::move(name), track, Sized(place, kUsualBarSize)).GetObject();
  const Vec2 size = root.Get<UiRect>().Size();
  const bool upright = size.y > size.x;
  // The thickness, whichever way the bar lies: 56 for the usual 640 by 56, which makes the icon
  // about 95 across.
  const float width = std::min(size.x, size.y);

  Picture liquid = style::Gradient(hue.top, hue.bottom, style::kRound);
  // A pale streak along the bar, drawn in at the ends by a fifth of the thickness, 11.2 for a bar
  // 56 thick.
  liquid.coats.push_back({.source = RoundedRect{style::kRound},
                          .color = kWhite.WithAlpha(0.4f),
                          .grow = -width * (upright ? Vec2(0, 0.2f) : Vec2(0.2f, 0)),
                          .part = upright ? Rect{{0.16f, 0}, {0.4f, 1}} : Rect{{0, 0.6f}, {1, 0.84f}}});
  Image& fill = AddImage(root, "fill", liquid, Filling(Vec2(9)));
  fill.fillFrom = upright ? FillFrom::Bottom : FillFrom::Left;
  fill.fillAmount = 0;
  if (!icon.coats.empty()) {
    // A child of the root and not of the fill, so it shows whole however little is filled.
    AddImage(root, "icon", style::Outlined(icon, hue.outline),
             {.anchor = upright ? anchor::kBottom : anchor::kLeft, .size = Vec2(width * 1.7f)});
  }
  return {root, fill};
}

Bar AddRing(Object& parent, std::string name, const Place& place, const Hue& hue) {
  Image& track = AddImage(parent, std::move(name), {}, Sized(place, {200, 200}));
  const float width = track.GetObject().Get<UiRect>().Size().x * 0.13f;
  // A band widened by `rim` on both edges. It needs a `grow` of the same amount to stay centred on
  // the plain band: at 200 across the band is 26 wide, and with a rim of 6 it is 38.
  const auto band = [&](float rim) { return RoundedRect{.radius = style::kRound, .border = width + 2 * rim}; };
  track.picture = {{.source = band(6), .grow = Vec2(6)}, {.source = band(0), .color = kTrack}};
  Image& fill = AddImage(track.GetObject(), "fill",
                         {{.source = band(1), .color = hue.top, .bottom = hue.bottom, .grow = Vec2(1)}});
  fill.fillFrom = FillFrom::Radial;
  fill.fillAmount = 0;
  return {track.GetObject(), fill};
}

Slider& AddSlider(Object& parent, std::string name, const Place& place, const Hue& hue, const Picture& icon) {
  const Bar bar = AddBar(parent, std::move(name), place, hue);
  const Vec2 size = bar.root->Get<UiRect>().Size();
  const float knobSize = std::min(size.x, size.y) * 1.7f;
  Image& knob = AddImage(*bar.root, "knob", style::Glossy(hue, knobSize), {.size = Vec2(knobSize)});
  // The knob is 1.7 times as thick as the bar, so it has to catch the pointer where it sticks out.
  knob.blocksPointer = true;
  AddImage(knob.GetObject(), "icon", style::Outlined(icon, hue.outline), Filling(Vec2(knobSize * 0.16f)));
  auto& slider = bar.root->Add<Slider>();
  slider.fill = bar.fill;
  slider.handle = knob.GetObject().Get<UiRect>();
  return slider;
}

}  // namespace vow
