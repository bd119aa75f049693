/*
 * Builds buttons, switches, tick boxes, skill discs and text fields from engine controls and
 * painted images. All but the text field have a face image below the control's object, and
 * GiveFeel joins the two through a ButtonFeel that squashes the face on press and springs it back
 * on release. Sizes are read back from the placed object, since a place may override the default,
 * so some builders start with an empty picture and paint the face afterwards. FaceOf and AddVeils
 * look up the ButtonFeel, so GiveFeel has to run before them.
 */
#include "content/kit/widgets/Buttons.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Icons.h"
#include "content/kit/widgets/Motions.h"
#include "content/kit/widgets/Screens.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/shell/ShellSounds.h"

namespace vow {
namespace {

/// Has a control's face answer to the finger and show whether it can be used.
class ButtonFeel : public Component {
 public:
  Ref<Control> control;
  Ref<Image> face;
  std::vector<Ref<Object>> veils;  ///< Shown while the control is not interactable.

  void Squash() { ScaleTo({1.02f, 0.88f, 1}, 0.07f, Ease::OutQuad); }
  void Rebound() { ScaleTo(Vec3(1), 0.35f, Ease::OutElastic); }

 private:
  void OnLateUpdate() override {
    for (const Ref<Object>& veil : veils) {
      // Equal values mean that the veil is in the wrong state, such as shown over an interactable
      // control. SetActive is thus called only on a change and not in every frame.
      if (veil->IsShown() == control->interactable) veil->SetActive(!control->interactable);
    }
  }

  void ScaleTo(Vec3 scale, float seconds, Ease ease) {
    // A quick tap releases while the squash still runs. Without the kill, two tweens would pull at
    // the same scale.
    tween_.Kill();
    tween_ = tween::Scale(face->GetObject(), scale, seconds).Ease(ease).Unscaled();
  }

  Tween tween_;
};

/// Hazes a skill's face until it is charged.
class SkillLook : public Component {
 public:
  Ref<SkillToggle> skill;
  Ref<Object> haze;

 private:
  void OnLateUpdate() override {
    // As with the veils of a button, equal values mean that the haze has to change: it is shown
    // although the skill is charged, or hidden although it is not.
    if (haze->IsShown() == skill->IsCharged()) haze->SetActive(!skill->IsCharged());
  }
};

void PlayTap() { Mixer().PlayOneShot(sfx::Tap()); }

/// `face` is the control's child or lies deeper.
void GiveFeel(Control& control, Image& face) {
  auto& feel = control.GetObject().Add<ButtonFeel>();
  feel.control = control;
  feel.face = face;
  control.onPress.Add(feel, &ButtonFeel::Squash);
  control.onRelease.Add(feel, &ButtonFeel::Rebound);
}

// Makes `root` the area that answers and `face` the part that moves. They may differ much in size,
// as on a pill whose small disc is the face.
Button& MakeButton(Object& root, Image& face, Action onClick) {
  auto& button = root.Add<Button>();
  GiveFeel(button, face);
  button.onClick.Add([&button] {
    // Looked up at each click, so a ButtonSFX that joins the scene after the button still counts.
    // The common tap is left out only where one is found that covers this button.
    const auto* sceneClicks = Find<ButtonSFX>();
    if (!sceneClicks || !sceneClicks->Covers(button)) PlayTap();
  });
  button.onClick.Add(std::move(onClick));
  return button;
}

/// Grey over the face and a haze over what is on it, so it comes after all that.
void AddVeils(const Control& control, float height, float radius) {
  // Call this once the icon and label are on the face: the grey goes to the bottom of the face's
  // children and the haze stays on top of those added so far. Both start hidden, and ButtonFeel
  // shows them in its late update if the control is not interactable.
  Object& face = FaceOf(control).GetObject();
  Picture grey = style::Glossy(hue::kGrey, height, radius);
  grey.coats.erase(grey.coats.begin());  // One shadow is enough.
  Object& under = AddImage(face, "grey", grey).GetObject();
  under.SetSiblingIndex(0);
  Object& over = AddImage(face, "haze", style::Flat(hue::kGrey.top.WithAlpha(0.45f), radius)).GetObject();
  under.Hide();
  over.Hide();
  control.GetObject().Get<ButtonFeel>().veils = {under, over};
}

// `roundness` is the corner radius as a share of the shorter side. At 120 across, 0.5 gives a
// radius of 60 and so a disc, while 0.3 gives 36 and a rounded square.
Button& AddIconButton(Object& parent, std::string name, const Picture& icon, const Hue& hue, const Place& place,
                      Action onClick, float roundness) {
  Button& button = AddPictureButton(parent, std::move(name), {}, Sized(place, {120, 120}), std::move(onClick));
  const Vec2 size = button.GetObject().Get<UiRect>().Size();
  const float side = std::min(size.x, size.y);
  FaceOf(button).picture = style::Glossy(hue, side, side * roundness);
  AddImage(FaceOf(button).GetObject(), "icon", style::Outlined(icon, hue.outline),
           AtCentre(0, side * 0.045f, Vec2(side * 0.7f)));
  AddVeils(button, side, side * roundness);
  return button;
}

Toggle& AddToggle(Object& parent, std::string name, Picture picture, bool on, const Place& place) {
  Object& root = AddElement(parent, std::move(name), place);
  auto& toggle = root.Add<Toggle>();
  // Nobody outside has the toggle yet, so no listener of the caller's hears of the starting state.
  toggle.SetOn(on);
  GiveFeel(toggle, AddImage(root, "face", std::move(picture)));
  // Toggles sound as the finger goes down, whereas buttons sound on the click.
  toggle.onPress.Add(PlayTap);
  return toggle;
}

}  // namespace

Button& AddPictureButton(Object& parent, std::string name, Picture picture, const Place& place, Action onClick) {
  Object& root = AddElement(parent, std::move(name), place);
  // The face gets a parent of its own so that a Throb can be put on that parent while the squash
  // scales the face. On one object the two would overwrite each other.
  return MakeButton(root, AddImage(AddElement(root, "throb"), "face", std::move(picture)), std::move(onClick));
}

// Works only for controls that went through GiveFeel, as the face is kept in the ButtonFeel.
Image& FaceOf(const Control& button) { return *button.GetObject().Get<ButtonFeel>().face; }

Button& AddButton(Object& parent, const ButtonLook& look, const Place& place, Action onClick) {
  Button& button = AddPictureButton(parent, look.name.empty() ? look.label : look.name, {}, Sized(place, {450, 190}),
                                    std::move(onClick));
  const Vec2 size = button.GetObject().Get<UiRect>().Size();
  // The caps keep large buttons from growing clumsy: at a height of 190 the radius is 63 and not
  // 79.8, and the font size is 66 and not 87.4.
  const float radius = std::min(size.y * 0.42f, 63.f);
  FaceOf(button).picture = style::Glossy(look.hue, size.y, radius);
  Object& face = FaceOf(button).GetObject();
  if (look.throbs) face.Parent()->Add<Throb>().amount = 0.03f;

  const float fontSize = std::min(size.y * 0.46f, 66.f);
  const float iconSize = look.icon.coats.empty() ? 0 : fontSize * 1.55f;
  const float lift = std::min(size.y * 0.05f, 10.f);
  // What the label may take up. At 450 by 190 that is about 374 wide without an icon, and about
  // 304 with one, whose size is then 102.3.
  const Vec2 room = size - Vec2(iconSize + radius * (iconSize > 0 ? 0.7f : 1.2f), 2 * lift + 8);
  Text& label = AddTitle(face, look.label, AtCentre(iconSize / 2, lift, room), fontSize, look.hue);
  // Set before Layout is read below, because the icon's position depends on the width that the
  // label ends up with.
  label.minFontSize = fontSize / 2;
  if (iconSize > 0) {
    // Label and icon are centred as a pair. With an icon size of 102.3, a label 200 wide is
    // shifted right by 51 and spans -49 to 151. The icon, 97 wide, is centred on -108 and ends at
    // -59, which leaves a gap of about 10.
    const float left = -(label.Layout().size.x + 16) / 2;
    AddImage(face, "icon", style::Outlined(look.icon, look.hue.outline), AtCentre(left, lift, Vec2(iconSize * 0.95f)));
  }
  AddVeils(button, size.y, radius);
  return button;
}

Button& AddRoundButton(Object& parent, std::string name, const Picture& icon, const Hue& hue, const Place& place,
                       Action onClick) {
  return AddIconButton(parent, std::move(name), icon, hue, place, std::move(onClick), 0.5f);
}

Button& AddSquareButton(Object& parent, std::string name, const Picture& icon, const Hue& hue, const Place& place,
                        Action onClick, std::string caption) {
  Button& button = AddIconButton(parent, std::move(name), icon, hue, place, std::move(onClick), 0.3f);
  if (caption.empty()) return button;
  Image& plate = AddImage(FaceOf(button).GetObject(), "caption", style::Flat(hue.outline, style::kRound), {});
  constexpr float kFontSize = 32;
  // The plate follows the text, so the caption is measured before it is moved into the title
  // below.
  const float width = LayOutText(caption, Font::Rounded, kFontSize).size.x + 30;
  plate.GetObject().Get<UiRect>().SetPlace(AtBottom(0, -4, {width, 46}));
  // The negative inset lets the title reach 20 past the plate on either side. A text 100 wide gets
  // a plate of 130 and room for 170, so it need not shrink.
  AddTitle(plate.GetObject(), std::move(caption), Filling({-20, 0}), kFontSize, hue);
  return button;
}

Button& AddTextButton(Object& parent, std::string label, const Place& place, Action onClick) {
  // The label serves as the object's name too, so it is copied here and moved only in the next
  // statement.
  Button& button = AddPictureButton(parent, label, {}, Sized(place, {450, 110}), std::move(onClick));
  AddTitle(FaceOf(button).GetObject(), std::move(label), Filling(), 52, hue::kGrey);
  return button;
}

Button& AddPlusButton(const Pill& pill, Action onClick) {
  const float height = pill.root->Get<UiRect>().Size().y;
  auto& textRect = pill.text->GetObject().Get<UiRect>();
  // Stretched to the pill but 1.68 heights narrower, 168 for a pill 100 high, so that the text
  // keeps clear of the disc.
  textRect.SetPlace({.size = {-height * 1.68f, 0}, .stretch = {1, 1}});
  Image& disc = AddImage(*pill.root, "plus", style::Gradient(0x86E65A, 0x35B83E, style::kRound),
                         {.anchor = anchor::kRight, .at = {-height * 0.47f, 0}, .size = Vec2(height * 0.68f)});
  AddImage(disc.GetObject(), "icon", icon::Plus(), Filling(Vec2(height * 0.1f)));
  // The disc is the face, so a touch anywhere on the pill squashes only the disc.
  return MakeButton(*pill.root, disc, std::move(onClick));
}

Toggle& AddSwitch(Object& parent, std::string name, bool on, const Place& place) {
  Toggle& toggle = AddToggle(parent, std::move(name), {}, on, Sized(place, {170, 84}));
  const float height = toggle.GetObject().Get<UiRect>().Size().y;
  // Makes a complete track with its knob for one state; the toggle has one for on and one for off.
  // `side` is 1 for the right end and 0 for the left. At a height of 84 the knob is 70 across and
  // sits 42 in from its end, which leaves a margin of 7 all round.
  const auto addState = [&](std::string state, const Hue& hue, float side) -> Object& {
    Object& track = AddImage(FaceOf(toggle).GetObject(), std::move(state), style::Chip(hue)).GetObject();
    AddImage(track, "knob", style::Card(style::kRound),
             {.anchor = {side, 0.5f}, .at = {(0.5f - side) * height, 0}, .size = Vec2(height - 14)});
    return track;
  };
  toggle.onMark = addState("on", hue::kGreen, 1);
  toggle.offMark = addState("off", hue::kGrey, 0);
  return toggle;
}

Toggle& AddCheckBox(Object& parent, std::string name, bool on, const Place& place) {
  Toggle& toggle = AddToggle(parent, std::move(name), style::Card(22, hue::kPurple.top), on, Sized(place, {96, 96}));
  Image& tick = AddImage(FaceOf(toggle).GetObject(), "tick", icon::Tick());
  tick.color = hue::kGreen.bottom;
  tick.GetObject().Add<PopIn>();
  // There is no mark for off: an unticked box is just the bare card.
  toggle.onMark = tick.GetObject();
  return toggle;
}

SkillToggle& AddSkillToggle(Object& parent, std::string name, const Picture& icon, const Hue& hue, const Place& place,
                            float chargeSeconds) {
  Object& root = AddElement(parent, std::move(name), Sized(place, {170, 170}));
  const float side = std::min(root.Get<UiRect>().Size().x, root.Get<UiRect>().Size().y);
  auto& skill = root.Add<SkillToggle>();
  skill.chargeSeconds = chargeSeconds;

  // Added before the ring and the face, so that it lies behind them and only its overhang, 27 at
  // 170 across, is seen around the disc.
  Image& glow = AddImage(root, "chosen",
                         {{.source = RoundedRect{style::kRound, side * 0.12f},
                           .color = hue::kGold.top.WithAlpha(0.95f),
                           .grow = Vec2(side * 0.16f)}});
  glow.GetObject().Add<PopIn>().from = 0.8f;
  skill.onMark = glow.GetObject();

  const float band = side * 0.1f;
  // The same widening as in AddRing: `rim` is added on both edges and matched by `grow`, so the
  // dark track frames the charge inside and out.
  const auto ring = [&](float rim) { return RoundedRect{.radius = style::kRound, .border = band + 2 * rim}; };
  AddImage(root, "track", {{.source = ring(5), .grow = Vec2(5)}, {.source = ring(0), .color = 0x4E2A9E}});
  Image& charge = AddImage(root, "charge", {{.source = ring(0), .color = hue::kGold.top, .bottom = hue::kGold.bottom}});
  charge.fillFrom = FillFrom::Radial;
  skill.ring = charge;

  // The 10 is the track's inner rim of 5, on both sides. At 170 across the band is 17 and the face
  // 126, so the face meets the rim exactly.
  const float faceSide = side - 2 * band - 10;
  Image& face =
      AddImage(AddElement(root, "throb"), "face", style::Glossy(hue, faceSide), AtCentre(0, 0, Vec2(faceSide)));
  AddImage(face.GetObject(), "icon", style::Outlined(icon, hue.outline),
           AtCentre(0, faceSide * 0.045f, Vec2(faceSide * 0.66f)));
  // This ButtonFeel gets no veils. The haze depends on the charge instead, and SkillLook drives
  // it.
  GiveFeel(skill, face);
  skill.onPress.Add(PlayTap);
  auto& look = root.Add<SkillLook>();
  look.skill = skill;
  look.haze =
      AddImage(face.GetObject(), "haze", style::Flat(hue::kGrey.bottom.WithAlpha(0.55f), style::kRound)).GetObject();
  return skill;
}

TextInput& AddTextField(Object& parent, std::string name, std::string placeholder, const Place& place) {
  Object& root =
      AddImage(parent, std::move(name), style::Card(40, hue::kPurple.top), Sized(place, {680, 130})).GetObject();
  const float fontSize = root.Get<UiRect>().Size().y * 0.46f;
  const Place inside = Filling({32, 0});
  auto& input = root.Add<TextInput>();
  // Label and placeholder share their place and font size, so that typed text appears just where
  // the placeholder stood.
  input.label = AddLabel(root, "", inside, fontSize);
  input.placeholder = AddLabel(root, std::move(placeholder), inside, fontSize, hue::kGrey.bottom).GetObject();
  // A child of the label, so its position is measured in the label's own space.
  input.caret =
      AddImage(input.label->GetObject(), "caret", style::Flat(hue::kPink.bottom, 3), {.size = {6, fontSize * 1.1f}})
          .GetObject();
  return input;
}

}  // namespace vow
