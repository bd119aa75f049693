#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;
class Button;

/// Gives every button that the scene starts with a click sound. Beside an AudioSource.
class ButtonSFX : public Behaviour {
 public:
  std::vector<AudioClip> clips;  ///< Each click picks one at random.

  std::vector<Ref<Button>> buttons;  ///< Those that it gives a sound.

  bool Covers(const Button& button) const;

 private:
  void OnStart() override;
  void PlayClick();

  Random picker_;
};

/// The hook for a click sound. The buttons' own sounds come from ButtonSFX.
class SoundManager : public Behaviour {
 public:
  static inline Ref<SoundManager> instance;

  void ButtonSound() {}

 private:
  void OnCreate() override { instance = this; }
};

/// The costume tunes that replace the level's music: the AudioSource on the object tagged "GameMusic".
class PlayCostumeSongs : public Behaviour {
 public:
  Ref<AudioSource> guitar, arp;

  void GuitarSound1() { PlayOnly(guitar); }
  void ArpSound1() { PlayOnly(arp); }
  /// Back to the level's music.
  void CloseAllMusic();

 private:
  void PlayOnly(Ref<AudioSource> wanted);
};

}  // namespace vow
