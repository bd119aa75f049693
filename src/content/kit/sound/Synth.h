#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"

// Sounds are layers of tones, noise and struck things. Times are in seconds.
namespace vow {

/// How a layer's level moves: up over `attack`, down by `fall` dB along its length, out over `release`.
struct Envelope {
  float attack = 0;
  float fall = 0;
  float release = 0;
};

inline constexpr Envelope kStruck{0.001f, 45, 0.005f};
inline constexpr Envelope kHeld{0.008f, 0, 0.03f};

struct Tone {
  float at = 0;
  float seconds = 0;
  float hz = 0;
  float toHz = hz;
  float gain = 1;
  Envelope envelope = kStruck;
  float bright = 0;   ///< From a sine at 0 to a buzz at 1.
  float vibrato = 0;  ///< As a share of the pitch.
  float vibratoHz = 6;
};

struct Noise {
  float at = 0;
  float seconds = 0;
  float hz = 0;  ///< The middle of its band.
  float toHz = hz;
  float gain = 1;
  Envelope envelope = kStruck;
  float sharpness = 1;  ///< From a wash at 0.5 to a whistle at 30.
};

enum class Stuff { Wood, Metal, Chime };

struct Strike {
  float at = 0;
  float seconds = 0;
  float hz = 0;
  Stuff stuff = Stuff::Wood;
  float gain = 1;
};

class Synth {
 public:
  void Add(const Tone& tone);
  void Add(const Noise& noise);
  void Add(const Strike& strike);
  /// A finished layer, scaled to the power of a tone of that `gain` and then shaped.
  void Add(float at, std::vector<float> layer, float gain, Envelope envelope);
  /// `grain(time, left)` makes each of `count` grains, which thin out over `seconds` as `left` goes from 1 to 0.
  void Scatter(float at, float seconds, int count, const std::function<void(float time, float left)>& grain);

  Random random;
  float reverb = 0;    ///< See AddReverb.
  float decibels = 0;  ///< Against the loudness that all effects share.

  /// A loop takes what rings past its end over to its start; anything else is faded out there.
  Samples Finish(float seconds, bool loop) &&;

 private:
  Samples sound_;
};

using SynthRecipe = std::function<void(Synth&)>;

AudioClip Synthesise(std::string name, float seconds, SynthRecipe recipe);
AudioClip SynthesiseLoop(std::string name, float seconds, SynthRecipe recipe);

}  // namespace vow
