#pragma once

#include "game/core/shapes/Staging.h"

namespace vow {

/// A couple's event with one main voice.
class VoicedEvent : public Behaviour {
 public:
  Ref<AudioSource> TalkerSource;

  void TalkSound(const AudioClip& clip) const { TalkSoundOrRepeat(TalkerSource, clip); }
};

}  // namespace vow
