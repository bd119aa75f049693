#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;

/// A couple's event in which one voice speaks.
class VoicedEvent : public Behaviour {
 public:
  Ref<AudioSource> TalkerSource;

  /// Without a clip, it plays the last one again.
  void TalkSound(const AudioClip& clip);
};

}  // namespace vow
