/*
 * Keeps the list of tracks and moves it on by a frame at each Step. Mix derives each playback's
 * gain, pitch, loop and pause from its source and the mixer's parameters, then gives the whole
 * list to the device. Step advances the positions after that, and a track ends by its position
 * alone, so the game hears the same events with no device.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace vow {
namespace {

constexpr float kSilentDecibels = -80;

}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
  TheEngine().AddStep(Phase::Output, [this] { Step(); });
  TheEngine().paused.Add(*this, [this](bool paused) {
    paused_ = paused;
    Mix();
  });
}

void AudioMixer::Reset() {
  if (device_) device_->Reset();
  Mix();
}

void AudioMixer::PlayOneShot(const AudioClip& clip, float volume) { Start(clip, {.oneShot = true, .volume = volume}); }

void AudioMixer::Start(const AudioClip& clip, Track track) {
  // An empty clip has length 0. Refusing it also keeps the divisor of the fmod in Step above zero.
  if (clip.Length() <= 0) return;
  // Ids are not reused, so the device can tell two playings of one clip apart.
  track.playback = {.id = ++lastId_, .clip = clip};
  tracks_.push_back(std::move(track));
  started(clip);
}

std::vector<AudioMixer::Sound> AudioMixer::Sounding() const {
  std::vector<Sound> sounding;
  for (const Track& track : tracks_) {
    const Playback& playback = track.playback;
    if (!playback.paused && playback.gain > 0) sounding.push_back({playback.clip, playback.gain, playback.loop});
  }
  return sounding;
}

void AudioMixer::Step() {
  Mix();
  for (Track& track : tracks_) {
    Playback& playback = track.playback;
    if (!playback.paused) playback.position += kFrameSeconds * playback.pitch;
    // At a length of 2 seconds, 2.01 becomes 0.01, so a looping track stays short of the test that
    // removes ended ones.
    if (playback.loop) playback.position = std::fmod(playback.position, playback.clip.Length());
  }
  std::erase_if(tracks_, [](const Track& track) { return track.playback.position >= track.playback.clip.Length(); });
}

void AudioMixer::Mix() {
  // Decibels of amplitude: 0 gives 1 and -20 gives 0.1.
  const float gain = decibels_ <= kSilentDecibels ? 0 : std::pow(10.f, decibels_ / 20);
  std::vector<Playback> playing;
  for (Track& track : tracks_) {
    const AudioSource* source = track.source;
    Playback& playback = track.playback;
    playback.gain = gain * std::clamp(track.volume * (source ? source->volume : 1), 0.f, 1.f);
    playback.pitch = std::max(pitch_ * (source ? source->pitch : 1), 0.f);
    // Only AudioSource::Play starts a track that is not a one-shot, and it sets the source, so the
    // pointer is not null here.
    playback.loop = !track.oneShot && source->loop;
    playback.paused = paused_ || track.held || playback.pitch == 0;
    if (device_) playing.push_back(playback);
  }
  if (device_) device_->Follow(playing);
}

}  // namespace vow
