#pragma once

#include <string>

#include "content/kit/widgets/Labels.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleGroup.h"

// Every button squashes under the finger, clicks, and turns pale while it is not interactable.
namespace vow {

struct ButtonLook {
  std::string label;
  Hue hue = hue::kGreen;
  Picture icon;         ///< Left of the label. Optional.
  std::string name;     ///< The object's name; the label unless given.
  bool throbs = false;  ///< For the one button that the player should press next.
};

/// 450 by 190 unless the place says otherwise.
Button& AddButton(Object& parent, const ButtonLook& look, const Place& place, Action onClick = {});

/// A disc with an icon, 120 across unless the place says otherwise.
Button& AddRoundButton(Object& parent, std::string name, const Picture& icon, const Hue& hue, const Place& place,
                       Action onClick = {});

/// As a round button, but a rounded square, with an optional caption across its bottom edge.
Button& AddSquareButton(Object& parent, std::string name, const Picture& icon, const Hue& hue, const Place& place,
                        Action onClick = {}, std::string caption = {});

/// Only outlined lettering, for the lesser of two ways on: "No, thanks".
Button& AddTextButton(Object& parent, std::string label, const Place& place, Action onClick = {});

/// A button that looks like `picture`. Put anything more on its FaceOf.
Button& AddPictureButton(Object& parent, std::string name, Picture picture, const Place& place, Action onClick = {});

/// The image that squashes, with all that is on it.
Image& FaceOf(const Control& button);

/// Puts a small green plus on the pill's right end, and makes the whole pill a button.
Button& AddPlusButton(const Pill& pill, Action onClick = {});

/// An on/off switch, 170 by 84.
Toggle& AddSwitch(Object& parent, std::string name, bool on, const Place& place);

/// A box to tick, 96 by 96.
Toggle& AddCheckBox(Object& parent, std::string name, bool on, const Place& place);

/// A disc with an icon, in a ring that fills as the skill charges and a glow while it is chosen; 170 across unless the
/// place says otherwise. It stays hazed until charged. Join it to a ToggleGroup with the other skills.
SkillToggle& AddSkillToggle(Object& parent, std::string name, const Picture& icon, const Hue& hue, const Place& place,
                            float chargeSeconds);

/// A line to type in, 680 by 130.
TextInput& AddTextField(Object& parent, std::string name, std::string placeholder, const Place& place);

}  // namespace vow
