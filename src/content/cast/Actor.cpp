/*
 * Say makes a line's bubble and voice from one text, and Script hands both to the rules; an Actor
 * takes over its Figure first, since its source is added to that figure's root.
 */
#include "content/cast/Actor.h"

#include "content/kit/widgets/SpeechBubble.h"

namespace vow {

Actor::Actor(Figure figure, Object& bubbles)
    : Figure(std::move(figure)), source(root->Add<AudioSource>()), bubbles_(bubbles) {}

Line Actor::Say(const std::string& text, float seconds) const {
  return {AddBubble(*bubbles_, *this, text), voice::Say(voice, text, seconds)};
}

Object& Script(const Actor& who, const std::string& text, float seconds, Ref<Object>& bubble, AudioClip& clip) {
  const Line line = who.Say(text, seconds);
  bubble = line.bubble;
  clip = line.clip;
  return *line.bubble;
}

}  // namespace vow
