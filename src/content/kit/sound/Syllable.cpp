/*
 * Sings one syllable into a Synth by imitating a mouth. The consonant's burst of noise goes in
 * first and decides how long the vowel waits; then a sawtooth at the voice's pitch, mixed with
 * breath, runs through three resonances that drift from one vowel to the next. Pitch and
 * resonances move at the control rate, while the sound itself is computed sample by sample.
 */
#include "content/kit/sound/Syllable.h"

#include <fmt/core.h>

#include "content/kit/sound/Signal.h"

namespace vow {
namespace {

/// The three resonances of a man's mouth in Hz, by Vowel.
const Vec3 kFormants[] = {{750, 1200, 2550}, {540, 1800, 2500}, {310, 2200, 2950},
                          {480, 850, 2450},  {330, 800, 2300},  {580, 1350, 2450}};
const Vec3 kClosedMouth{250, 950, 2200};
const Vec3 kFormantSharpness{4, 7, 9};
// The middle one is subtracted because neighbouring resonances oppose each other in phase between
// their peaks and would cancel there.
const Vec3 kFormantGains{1, -1.1f, 0.7f};
constexpr float kQuaverHz = 7;

/// Sounds the consonant, and returns how long the vowel waits for it.
float AddOnset(Synth& synth, const Syllable& syllable) {
  Noise noise{.at = syllable.at, .envelope = {0.012f, 0, 0.015f}};
  switch (syllable.onset) {
    case Onset::Click:
      noise = {.at = syllable.at, .seconds = 0.025f, .hz = 2800, .gain = 0.45f};
      break;
    case Onset::Hiss:
      noise = {.at = noise.at, .seconds = 0.05f, .hz = 5200, .gain = 0.13f, .envelope = noise.envelope, .sharpness = 3};
      break;
    case Onset::Breath:
      noise = {.at = noise.at, .seconds = 0.05f, .hz = 1400, .gain = 0.18f, .envelope = noise.envelope, .sharpness = 2};
      break;
    default:
      return 0;
  }
  noise.gain *= syllable.gain;
  synth.Add(noise);
  // The vowel overlaps the end of the noise: a 0.05 s hiss holds it back 0.03 s, but never more
  // than 30% of the syllable.
  return std::min(0.6f * noise.seconds, 0.3f * syllable.seconds);
}

// Reaches the middle step at 0.4 and only then heads for the last: {0, 2, 9} gives 2 at 0.4 and
// 5.5 at 0.7.
float TuneAt(const std::array<float, 3>& tune, float along) {
  return Lerp(Lerp(tune[0], tune[1], SmoothStep(0, 0.4f, along)), tune[2], SmoothStep(0.4f, 1, along));
}

}  // namespace

void Sing(Synth& synth, const Voice& singer, const Syllable& syllable) {
  const float wait = AddOnset(synth, syllable);
  const float seconds = syllable.seconds - wait;
  // A higher voice comes from a smaller throat.
  const float throat = std::pow(singer.pitch / 125, 0.27f);

  std::vector<float> layer(FramesIn(seconds));
  Oscillator folds;
  Oscillator growl;
  std::array<Filter, 3> mouth;
  Filter chest(1.5f * singer.pitch, 0.7f);
  Filter lips(4200 * throat, 0.7f);
  for (int frame = 0; frame < std::ssize(layer); ++frame) {
    // Frame 0 has to pass here: the oscillators start at 0 Hz, by which Next would divide, and the
    // mouth is still untuned.
    if (frame % kControlFrames == 0) {
      const float time = float(frame) / kSampleRate;
      const float quaver =
          syllable.quaver * std::sin(kTau * kQuaverHz * time) + singer.rasp * synth.random.Range(-1.5f, 1.5f);
      folds.hz = singer.pitch * Semitones(TuneAt(syllable.tune, time / seconds) + quaver);
      growl.hz = folds.hz / 2;
      Vec3 formants = Lerp(kFormants[int(syllable.vowel)], kFormants[int(syllable.toVowel)],
                           SmoothStep(0.2f * seconds, 0.9f * seconds, time));
      if (syllable.onset == Onset::Hum) formants = Lerp(kClosedMouth, formants, SmoothStep(0.01f, 0.05f, time));
      for (int index = 0; index < 3; ++index) mouth[index].Tune(throat * formants[index], kFormantSharpness[index]);
    }
    const float buzz = folds.Next(1) * (1 + 0.5f * singer.rasp * growl.Next(0)) * (1 - syllable.breath);
    const float air = buzz + syllable.breath * synth.random.Range(-2.f, 2.f);
    float value = 0.25f * chest.Low(buzz);
    for (int index = 0; index < 3; ++index) value += kFormantGains[index] * mouth[index].Band(air);
    layer[frame] = lips.Low(value);
  }
  synth.Add(syllable.at + wait, std::move(layer), syllable.gain, {0.018f, 4, 0.35f * seconds});
}

// Holds all four fields of Voice; a new field that changes the sound belongs here too, or two
// voices would share a name.
std::string VoicedName(const Voice& singer, std::string_view sound) {
  return fmt::format("voice-{}-{}-{}-{}-{}", singer.pitch, singer.pace, singer.melody, singer.rasp, sound);
}

}  // namespace vow
