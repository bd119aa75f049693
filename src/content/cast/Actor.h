#pragma once

#include <string>

#include "content/kit/figure/Figure.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace vow {

/// One thing said: its hidden bubble and the voice that goes with it.
struct Line {
  Ref<Object> bubble;
  AudioClip clip;
};

/// A figure with a speaking part.
struct Actor : Figure {
  Ref<AudioSource> source;  ///< For its voice.

  /// `bubbles` is the unmoved object that its bubbles lie under, and are hidden with.
  Actor(Figure figure, Object& bubbles);

  /// `seconds` is how long the bubble will stay; the voice is done by then.
  Line Say(const std::string& text, float seconds = 3) const;

 private:
  Ref<Object> bubbles_;
};

/// Writes a line for the rules: `who` says `text`, and the bubble and voice go into the rules' two fields. `seconds` is
/// the rules' own wait for that line, their named constant, so the voice ends within it. Returns the bubble for cues.
///
///     Script(boss, "You know too much!", MafiaEscape::kTalk1Seconds, escape.talk1, escape.clip1);
Object& Script(const Actor& who, const std::string& text, float seconds, Ref<Object>& bubble, AudioClip& clip);

}  // namespace vow
