#pragma once

#include <string>
#include <vector>

#include "content/kit/widgets/Buttons.h"
#include "content/kit/widgets/Screens.h"

// Each of these is a screen of its own, made under the scene's root or an unmoved object. It starts hidden, and pops
// when it is shown, also while the game is paused.
namespace vow {

struct PanelLook {
  std::string title;  ///< On a ribbon across the top. Optional.
  Vec2 size{880, 1000};
  Hue hue = hue::kPurple;
  UiLayer layer = UiLayer::Panels;
  bool closable = true;  ///< Has a cross, named "Close", that hides the panel.
};

struct Panel {
  Ref<Object> root;  ///< To show and hide.
  Ref<Object> body;  ///< The parent for its contents: the card, inside its margins and under the ribbon.
  Ref<Text> title;
  Ref<Button> close;
};

/// A card in the middle of the screen, on a dimmed backdrop that keeps touches from all that is under it.
Panel AddPanel(Object& parent, std::string name, const PanelLook& look);

/// Only the dimmed backdrop, for contents that need no card. Its body is the whole screen.
Panel AddBackdrop(Object& parent, std::string name, UiLayer layer = UiLayer::Panels);

/// A title on a ribbon with folded ends, 640 by 130 unless the place says otherwise.
Text& AddRibbon(Object& parent, std::string title, const Place& place, const Hue& hue = hue::kPurple);

struct Answer {
  std::string label;  ///< Also its button's name.
  Action action;
  std::optional<Hue> hue;  ///< Unless given, one that hints at neither right nor wrong.
  Picture icon;
};

/// A question, which may be empty, over its answers at the bottom of the screen. A press hides it before the answer's
/// action runs, so it is answered once. Two short answers stand side by side; others are stacked.
Object& AddChoice(Object& parent, std::string question, const std::vector<Answer>& answers);

}  // namespace vow
