#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Event.h"
#include "engine/scene/Engine.h"

namespace vow {

class AudioSource;

/// Knows what is playing and how far it has got, frame by frame, with or without a device. Sound runs in real time:
/// only "Pitch" changes its speed, never the time scale.
class AudioMixer : public System {
 public:
  /// Without a device the game is silent and otherwise the same.
  explicit AudioMixer(std::unique_ptr<AudioDevice> device = nullptr);

  /// "Volume" in dB, where -80 is silence, or "Pitch" as a factor. Both outlast the scene.
  void SetFloat(std::string_view parameter, float value) { Parameter(*this, parameter) = value; }
  float GetFloat(std::string_view parameter) const { return Parameter(*this, parameter); }

  /// Takes the sound device back, as after an advert. The parameters stay, and what is playing goes on.
  void Reset();

  /// A sound that belongs to no object, and so plays to its end whatever is hidden or loaded.
  void PlayOneShot(const AudioClip& clip, float volume = 1);

  /// A clip began to play.
  Event<const AudioClip&> started;

  struct Sound {
    AudioClip clip;
    float loudness = 0;  ///< As last mixed, from 0 to 1.
    bool loops = false;
  };
  /// What can be heard now: the tracks that are not paused, nor silenced by their volume or by "Volume" at -80.
  std::vector<Sound> Sounding() const;

 private:
  friend class AudioSource;

  struct Track {
    Playback playback;
    const AudioSource* source = nullptr;  ///< It stops its tracks before it goes.
    bool oneShot = false;
    float volume = 1;
    bool held = false;  ///< Paused by its source.
  };

  template <class Self>
  static auto Parameter(Self& mixer, std::string_view name) -> decltype((mixer.pitch_)) {
    if (name != "Volume" && name != "Pitch") ThrowFault(fmt::format("the mixer has no parameter \"{}\"", name));
    return name == "Volume" ? mixer.decibels_ : mixer.pitch_;
  }

  void Start(const AudioClip& clip, Track track);
  void Step();
  /// Brings each playback, and the device, up to date with its source and the parameters.
  void Mix();

  std::unique_ptr<AudioDevice> device_;
  std::vector<Track> tracks_;
  std::uint64_t lastId_ = 0;
  float decibels_ = 0;
  float pitch_ = 1;
  bool paused_ = false;
};

inline AudioMixer& Mixer() { return TheEngine().Get<AudioMixer>(); }

}  // namespace vow
