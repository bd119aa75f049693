/*
 * Turns a list of playbacks into OpenAL sources and buffers. Follow compares the list with the
 * channels by playback id: sources whose id has gone are deleted, new ids get a source through
 * Start, and then each listed one is adjusted. Buffers are rendered once per clip name and shared
 * by the playbacks of that clip, until the budget forces the idle ones out. All these calls work
 * on the context that Output makes current, so sources and buffers must be deleted before Output
 * is.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace vow {
namespace {

/// Past this, the clips that are not playing are let go.
constexpr std::size_t kBufferBudget = 24 << 20;

// The limiter keeps a pile of loud sounds from clipping.
constexpr ALCint kSpeakerFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
// clang-format off
constexpr ALCint kLoopbackFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY, kSampleRate, 0};
// clang-format on

void Adjust(ALuint source, const Playback& playback) {
  alSourcef(source, AL_GAIN, playback.gain);
  alSourcef(source, AL_PITCH, playback.pitch);
  alSourcei(source, AL_LOOPING, playback.loop);
  // A source that ran out ahead of the game's frames stays stopped.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (playback.paused && state == AL_PLAYING) alSourcePause(source);
  // A new source is in AL_INITIAL, so a playback that begins paused waits there and starts here
  // once it is released.
  if (!playback.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

}  // namespace

struct AudioDevice::Output {
  // Owns the device from the moment it is stored: if the context cannot be made or made current,
  // destroying the output closes the device too. The format is kept as a pointer for a later
  // reset, so it must outlive the output.
  static std::unique_ptr<Output> On(ALCdevice* device, const ALCint* format) {
    if (!device) return nullptr;
    auto output = std::make_unique<Output>();
    output->device = device;
    output->format = format;
    output->context = alcCreateContext(device, format);
    return output->context && alcMakeContextCurrent(output->context) ? std::move(output) : nullptr;
  }

  ~Output() {
    // A context has to stop being current before it is destroyed, and a device can be closed only
    // when no context is left on it.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  const ALCint* format = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  auto output = Output::On(alcOpenDevice(nullptr), kSpeakerFormat);
  if (output) return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(output)));
  LogWarning("No sound device: playing in silence.");
  return nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  auto output = Output::On(alcLoopbackOpenDeviceSOFT(nullptr), kLoopbackFormat);
  return std::unique_ptr<AudioDevice>(output ? new AudioDevice(std::move(output)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Output> output) : output_(std::move(output)) {}

AudioDevice::~AudioDevice() {
  // Following an empty list deletes all sources. No channel then uses a clip, so the next call
  // deletes every buffer, while the context still exists.
  Follow({});
  DropIdleBuffers();
}

void AudioDevice::Follow(std::span<const Playback> playing) {
  // Ended playbacks give up their sources first, so that the new ones below can have them when the
  // device is short of sources.
  std::erase_if(channels_, [&](const auto& entry) {
    const bool over = std::ranges::find(playing, entry.first, &Playback::id) == playing.end();
    if (over) alDeleteSources(1, &entry.second.source);
    return over;
  });
  for (const Playback& playback : playing) {
    if (!channels_.contains(playback.id)) Start(playback);
    Adjust(channels_[playback.id].source, playback);
  }
}

void AudioDevice::Start(const Playback& playback) {
  const ALuint buffer = BufferOf(playback.clip);
  // When the device is out of sources this stays 0, which it ignores: that one sound goes unheard.
  ALuint source = 0;
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, ALint(buffer));
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // Set before the source first plays, so a playback already 1.5 seconds in, as after Reset, is
  // heard from there.
  alSourcef(source, AL_SEC_OFFSET, float(playback.position));
  // Recorded even when the source is 0, or Follow would try to start the same playback again at
  // every call.
  channels_[playback.id] = {source, playback.clip.Name()};
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
  if (const auto found = buffers_.find(clip.Name()); found != buffers_.end()) return found->second.name;
  // This must come before the new entry is made: no channel names the clip yet, so its own buffer
  // would count as idle and be deleted. A mono second takes 44100 * 2 = 88200 bytes, so the budget
  // holds about 285 of them. Clips in use stay, even past the budget.
  if (bufferedBytes_ > kBufferBudget) DropIdleBuffers();

  const Samples samples = clip.Render();
  const std::vector<std::int16_t> pcm = samples.ToPcm();
  // A clip that renders to nothing is stored as well, with 0 bytes, so it is not rendered again at
  // each playing.
  Buffer& buffer = buffers_[clip.Name()];
  buffer.bytes = pcm.size() * sizeof(std::int16_t);
  bufferedBytes_ += buffer.bytes;
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               ALsizei(buffer.bytes), kSampleRate);
  return buffer.name;
}

void AudioDevice::DropIdleBuffers() {
  std::erase_if(buffers_, [&](const auto& entry) {
    // OpenAL refuses to delete a buffer that a source still holds, so a clip named by a channel is
    // kept.
    if (std::ranges::any_of(channels_, [&](const auto& used) { return used.second.clip == entry.first; })) return false;
    alDeleteBuffers(1, &entry.second.name);
    bufferedBytes_ -= entry.second.bytes;
    return true;
  });
}

void AudioDevice::Reset() {
  // The next Follow starts everything again from where it has got to, also on a device that had been unplugged.
  Follow({});
  // Looked up at run time, as the extension may be absent; then only the sources start afresh. The
  // buffers are kept, so nothing is rendered again.
  const auto reset = reinterpret_cast<LPALCRESETDEVICESOFT>(alcGetProcAddress(output_->device, "alcResetDeviceSOFT"));
  if (reset) reset(output_->device, output_->format);
}

Samples AudioDevice::Capture(int frames) {
  // Two interleaved floats a frame, as kLoopbackFormat asks for: 100 frames need 200 values.
  Samples mix{.channels = 2, .values = std::vector<float>(2 * std::size_t(frames))};
  alcRenderSamplesSOFT(output_->device, mix.values.data(), frames);
  return mix;
}

}  // namespace vow
