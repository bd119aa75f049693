#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vow {

class AudioMixer;

/// Plays clips for its object. It stops when hidden or disabled, and asking it to play meanwhile does nothing.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioClip sound = {}) : clip(std::move(sound)) {}
  ~AudioSource() override { Stop(); }

  AudioClip clip;  ///< For the next Play.
  float volume = 1;
  float pitch = 1;  ///< Also its speed.
  bool loop = false;
  bool playOnShow = false;

  /// Plays `clip` from its start, or goes on after Pause.
  void Play();
  /// Plays `sound` once, over whatever is playing.
  void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
  // These three take in the one-shots.
  void Pause();
  void Stop();
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  /// Finds the mixer, and tells whether the source may play.
  bool Connect();

  Ref<AudioMixer> mixer_;
};

}  // namespace vow
