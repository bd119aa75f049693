#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vow {

enum class SoundKind { Effect, Loop, Music };

struct ListedSound {
  std::string name;
  AudioClip clip;
  SoundKind kind = SoundKind::Effect;
};

/// Every effect and piece of music, and samples of the voices.
std::vector<ListedSound> AllSounds();

/// The baked sounds that are not in the asset folder.
std::vector<std::string> MissingSoundFiles();

}  // namespace vow
