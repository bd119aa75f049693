#pragma once

#include <array>

#include "content/kit/sound/Synth.h"
#include "content/kit/sound/Voice.h"

namespace vow {

enum class Vowel { Ah, Eh, Ee, Oh, Oo, Uh };

/// The consonant before the vowel, as in "ah", "ma", "ta", "sa" and "ha".
enum class Onset { None, Hum, Click, Hiss, Breath };

struct Syllable {
  float at = 0;
  float seconds = 0;
  std::array<float, 3> tune{};  ///< Semitones from the voice's pitch: at the start, the middle and the end.
  Vowel vowel = Vowel::Ah;
  Vowel toVowel = vowel;
  Onset onset = Onset::None;
  float gain = 1;
  float breath = 0.04f;  ///< 1 is a whisper.
  float quaver = 0.15f;  ///< Semitones.
};

void Sing(Synth& synth, const Voice& singer, const Syllable& syllable);

/// A clip's name that tells voices apart.
std::string VoicedName(const Voice& singer, std::string_view sound);

}  // namespace vow
