/*
 * Plays a line on the event's main voice; an empty clip repeats the loaded one.
 */
#include "game/ceremony/special/VoicedEvent.h"

#include "engine/audio/AudioSource.h"

namespace vow {

void VoicedEvent::TalkSound(const AudioClip& clip) {
  if (clip) TalkerSource->clip = clip;
  if (TalkerSource->clip) TalkerSource->Play();
}

}  // namespace vow
