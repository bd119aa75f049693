/*
 * Makes the kit's lettering and the small marks that carry it. The lettering is made by AddLabel,
 * directly or through AddTitle, and the other builders put pictures and motion around it. Several
 * of them give their element a usual size and then read the real height back from its UiRect, so
 * that fonts, insets and corners follow whatever size the caller's place leads to. Where the width
 * depends on the words, the text is measured before it is moved into its label.
 */
#include "content/kit/widgets/Labels.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Motions.h"
#include "content/kit/widgets/Screens.h"
#include "content/kit/widgets/SpeechBubble.h"

namespace vow {

Text& AddLabel(Object& parent, std::string text, const Place& place, float fontSize, Color color) {
  constexpr float kSideMargin = 40;
  Place box = Sized(place, {0, fontSize * kLineHeight});
  // Sized was given a usual width of 0, so a width still at 0 here means that the place asked for
  // none. A stretch of 1 with a size of -80 then spans the parent less 40 on each side: 1000 in a
  // parent 1080 wide.
  if (box.size.x == 0 && box.stretch.x == 0) {
    box.size.x = -2 * kSideMargin;
    box.stretch.x = 1;
  }
  Text& label = AddText(parent, "label", std::move(text), fontSize, box);
  label.minFontSize = fontSize * 2 / 3;
  label.color = color;
  return label;
}

Text& AddTitle(Object& parent, std::string text, const Place& place, float fontSize, const Hue& hue) {
  Text& title = AddLabel(parent, std::move(text), place, fontSize, kWhite);
  title.outlineColor = hue.outline;
  return title;
}

Text& AddPlate(Object& parent, std::string name, std::string text, const Place& place, const Hue& hue) {
  Image& plate = AddImage(parent, std::move(name), {}, Sized(place, {312, 104}));
  // Read from the laid out element, as the place may set or stretch the height. At the usual 104
  // the font is 62.4 and the side insets are 31.2.
  const float height = plate.GetObject().Get<UiRect>().Size().y;
  plate.picture = style::Glossy(hue, height);
  Place inside = Filling({height * 0.3f, 0});
  inside.at.y = height * 0.06f;
  return AddTitle(plate.GetObject(), std::move(text), inside, height * 0.6f, hue);
}

Pill AddPill(Object& parent, std::string name, Picture icon, std::string text, const Place& place) {
  Object& root = AddImage(parent, std::move(name), style::Card(style::kRound), Sized(place, {264, 76})).GetObject();
  const float height = root.Get<UiRect>().Size().y;
  const Place iconPlace{.anchor = anchor::kLeft, .at = {height * 0.28f, 0}, .size = Vec2(height * 1.18f)};
  // Narrower than the pill by 1.1 heights and moved right by 0.3. At a height of 76 that leaves
  // 64.6 free on the left, about where the icon ends, and 19 on the right.
  const Place textPlace{.at = {height * 0.3f, 0}, .size = {-height * 1.1f, 0}, .stretch = {1, 1}};
  Pill pill{root, AddImage(root, "icon", std::move(icon), iconPlace),
            AddLabel(root, std::move(text), textPlace, height * 0.56f)};
  pill.text->thickness = 0.035f;
  // Lower than the two thirds that AddLabel sets: at a height of 76 the lettering may go from 42.6
  // down to 16.7, so a long count still fits.
  pill.text->minFontSize = height * 0.22f;
  return pill;
}

Object& AddBadge(Object& parent, std::string text, const Hue& hue) {
  constexpr float kHeight = 52;
  constexpr float kFontSize = 36;
  // Never narrower than it is high, so a lone mark gets a round dot. Text 20 wide gives 52, and
  // text 40 wide gives 68.
  const float width = std::max(kHeight, LayOutText(text, Font::Rounded, kFontSize).size.x + 28);
  Object& badge =
      AddElement(parent, "badge", {.anchor = anchor::kTopRight, .at = {-width * 0.3f, -10}, .size = {width, kHeight}});
  Object& dot = AddImage(badge, "dot", style::Chip(hue)).GetObject();
  dot.Add<Throb>().amount = 0.08f;
  AddLabel(dot, std::move(text), Filling(), kFontSize, kWhite).thickness = 0.045f;
  return badge;
}

Object& AddStamp(Object& parent, std::string text, const Hue& hue, const Place& place) {
  constexpr float kUsualHeight = 190;
  // Measured at 95, the font size that the usual height leads to. Text 400 wide gives a stamp of
  // 530; past 900 the label has to wrap or shrink.
  const float width = std::min(LayOutText(text, Font::Rounded, kUsualHeight / 2).size.x + 130, 900.f);
  Object& stamp = AddElement(parent, text + " stamp", Sized(place, {width, kUsualHeight}));
  const float height = stamp.Get<UiRect>().Size().y;
  const Color ink = Lerp(hue.bottom, hue.lip, 0.4f);
  // A pale ground that sticks out a little, a thick border, and a thin line set inside it. At a
  // height of 190 the ground grows by 7.6 and the thin line lies 20.9 in.
  const Picture frame{
      {.source = RoundedRect{height * 0.24f}, .color = kWhite.WithAlpha(0.9f), .grow = Vec2(height * 0.04f)},
      {.source = RoundedRect{.radius = height * 0.2f, .border = height * 0.07f}, .color = ink},
      {.source = RoundedRect{.radius = height * 0.1f, .border = height * 0.02f},
       .color = ink,
       .grow = Vec2(-height * 0.11f)},
  };
  Object& print = AddImage(stamp, "print", frame).GetObject();
  print.SetLocalEuler({0, 0, 12});
  auto& slam = print.Add<PopIn>();
  slam.from = 2.4f;
  slam.seconds = 0.14f;
  // Speeds up until it lands, where PopIn's own default would overshoot and settle.
  slam.ease = Ease::InQuad;
  slam.sound = sfx::Stamp();
  AddLabel(print, std::move(text), Filling(height * Vec2(0.22f, 0.14f)), height / 2, ink).thickness = 0.05f;
  stamp.Hide();
  return stamp;
}

Object& AddBanner(Object& screen, std::string text, const Hue& hue) {
  constexpr float kFontSize = 54;
  constexpr Vec2 kPadding{56, 24};
  const Vec2 size = LayOutBalanced(text, Font::Rounded, kFontSize, 860).size + 2.f * kPadding;
  // Half the height is added because AtTop places the middle. The top edge so stays 30 under the
  // HUD, at 260, for one line or two.
  Object& banner = AddElement(screen, "banner", AtTop(0, kHudHeight + 30 + size.y / 2, size));
  KeepBubblesOff(banner);
  // Flat and dark, so that nobody takes it for a button.
  Picture board = style::Card(36);
  board.coats.push_back({.source = RoundedRect{31}, .color = hue.lip, .bottom = hue.outline, .grow = Vec2(-5)});
  Object& plate = AddImage(banner, "plate", board).GetObject();
  plate.Add<PopIn>();
  AddLabel(plate, std::move(text), Filling(kPadding), kFontSize, kWhite);
  return banner;
}

Text& TextOf(const Object& widget) {
  // Hidden ones count, since a stamp, for one, has to be lettered before it is first shown.
  Text* text = widget.FindInChildren<Text>(Search::IncludeHidden);
  if (!text) ThrowFault(widget.Path() + " has no text");
  return *text;
}

}  // namespace vow
