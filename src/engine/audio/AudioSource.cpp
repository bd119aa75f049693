/*
 * Starts, holds and removes this component's tracks in the mixer's list, where they are known by
 * their source pointer. Connect fetches the mixer when a sound is asked for; until then Pause and
 * Stop do nothing and IsPlaying is false.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Object.h"

namespace vow {

void AudioSource::OnEnable() {
  if (playOnShow) Play();
}

bool AudioSource::Connect() {
  mixer_ = Mixer();
  // Not IsLive: a neighbour that wakes first may already ask for a sound.
  return IsEnabled() && GetObject().IsActive();
}

void AudioSource::Play() {
  if (!Connect()) return;
  auto& tracks = mixer_->tracks_;
  // Of the source's main tracks, only a held one with the current clip survives, to be resumed
  // below. One that is still playing is dropped and so starts again, as does a held one whose clip
  // has since changed. One-shots stay, and are released too.
  std::erase_if(tracks, [&](const auto& track) {
    return track.source == this && !track.oneShot && !(track.held && track.playback.clip == clip);
  });
  bool resumed = false;
  for (auto& track : tracks) {
    if (track.source != this) continue;
    track.held = false;
    resumed |= !track.oneShot;
  }
  if (!resumed) mixer_->Start(clip, {.source = this});
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
  if (Connect()) mixer_->Start(sound, {.source = this, .oneShot = true, .volume = volumeScale});
}

void AudioSource::Pause() {
  if (!mixer_) return;
  for (auto& track : mixer_->tracks_) track.held |= track.source == this;
}

void AudioSource::Stop() {
  if (mixer_) std::erase_if(mixer_->tracks_, [&](const auto& track) { return track.source == this; });
}

bool AudioSource::IsPlaying() const {
  return mixer_ &&
         std::ranges::any_of(mixer_->tracks_, [&](const auto& track) { return track.source == this && !track.held; });
}

}  // namespace vow
