#pragma once

#include <string>

#include "content/kit/widgets/Styles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Lettering wraps in its place and shrinks by up to a third to fit. A place without a size is as wide as the
// parent, less a margin, and one line high.
namespace vow {

/// Dark lettering, for cards and other pale ground.
Text& AddLabel(Object& parent, std::string text, const Place& place, float fontSize = 46, Color color = style::kInk);

/// White lettering with a dark outline, which reads on anything.
Text& AddTitle(Object& parent, std::string text, const Place& place, float fontSize = 72,
               const Hue& hue = hue::kPurple);

/// A title on a glossy plate, such as the day's number.
Text& AddPlate(Object& parent, std::string name, std::string text, const Place& place, const Hue& hue = hue::kPurple);

struct Pill {
  Ref<Object> root;
  Ref<Image> icon;
  Ref<Text> text;
};

/// A counter with an icon on its left end.
Pill AddPill(Object& parent, std::string name, Picture icon, std::string text, const Place& place);

/// A throbbing dot on the top right corner of `parent`.
Object& AddBadge(Object& parent, std::string text = "!", const Hue& hue = hue::kRed);

/// A slanted rubber stamp. Starts hidden, and slams down when shown.
Object& AddStamp(Object& parent, std::string text, const Hue& hue, const Place& place = {});

/// Tells the player what to do, under the HUD, in up to two lines. Pops when shown.
Object& AddBanner(Object& screen, std::string text, const Hue& hue = hue::kPurple);

/// The first text in a widget, hidden or not. Having none is a wiring fault.
Text& TextOf(const Object& widget);

}  // namespace vow
