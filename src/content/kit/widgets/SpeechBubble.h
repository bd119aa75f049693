#pragma once

#include <string>

#include "content/kit/widgets/Styles.h"
#include "engine/scene/Object.h"

namespace vow {

struct Figure;

struct BubbleSpeaker {
  /// At the centre of the head. Without one, or while it is hidden, the bubble is a voice from off the screen.
  Ref<Object> head;
  std::string name;  ///< For the tag. Optional.
  Hue hue = hue::kPink;
  float radius = 0.3f;  ///< Of the head with its hair, in metres; in screen units when `head` is a UI element.
};

/// With the figure's name, in pink for a woman and blue for a man.
BubbleSpeaker SpeakerOf(const Figure& figure);

/// A bubble that fits its text, also when that is changed through TextOf. It starts hidden and pops when shown.
/// It follows and points at its speaker, and keeps on the screen and clear of the HUD, the bottom buttons, faces,
/// choices, banners and other bubbles. `parent` is the scene's root or an unmoved object in it, or else a screen.
Object& AddBubble(Object& parent, const BubbleSpeaker& speaker, std::string text);

inline Object& AddBubble(Object& parent, const Figure& figure, std::string text) {
  return AddBubble(parent, SpeakerOf(figure), std::move(text));
}

/// Has bubbles avoid an element while it is shown.
void KeepBubblesOff(Object& element);

}  // namespace vow
