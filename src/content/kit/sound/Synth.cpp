/*
 * Renders tones, noise and strikes into layers, mixes them into one buffer and masters the result.
 * The Add overloads for single sounds produce a raw layer and hand it to the overload that takes
 * samples, which alone sets level and envelope. A clip keeps its recipe and runs it on a fresh
 * Synth, then calls Finish. Only Finish reads `reverb` and `decibels`, so a recipe may set them
 * before or after its layers.
 */
#include "content/kit/sound/Synth.h"

#include <array>

#include "content/kit/sound/Mastering.h"
#include "content/kit/sound/Signal.h"

namespace vow {
namespace {

constexpr float kReverbTailSeconds = 1.5f;

struct Overtone {
  float ratio;
  float gain;
};

/// By Stuff.
constexpr std::array<Overtone, 4> kOvertones[] = {
    {{{1, 1}, {1.7f, 0.6f}, {2.9f, 0.5f}, {4.6f, 0.3f}}},
    {{{1, 1}, {1.47f, 0.7f}, {2.09f, 0.6f}, {3.37f, 0.4f}}},
    {{{1, 1}, {2, 0.25f}, {3, 0.1f}, {4.2f, 0.06f}}},
};

// Moves by equal ratios, so the ear hears an even slide: halfway from 170 to 55 Hz is about 97,
// not 112.5. Neither end may be 0.
float Glide(float from, float to, int frame, int frames) {
  return from * std::pow(to / from, float(frame) / float(frames));
}

AudioClip Clip(std::string name, float seconds, bool loop, SynthRecipe recipe) {
  return AudioClip(std::move(name), seconds, [seconds, loop, recipe = std::move(recipe)] {
    Synth synth;
    recipe(synth);
    return std::move(synth).Finish(seconds, loop);
  });
}

}  // namespace

void Synth::Add(const Tone& tone) {
  // Too close to half the sample rate to render; a strike loses such overtones and keeps the rest.
  if (tone.hz > 0.4f * kSampleRate) return;
  const int frames = FramesIn(tone.seconds);
  std::vector<float> layer(frames);
  Oscillator oscillator;
  Filter soften(5000, 0.6f);
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % kControlFrames == 0) {
      const float wobble = tone.vibrato * std::sin(kTau * tone.vibratoHz * float(frame) / kSampleRate);
      oscillator.hz = Glide(tone.hz, tone.toHz, frame, frames) * (1 + wobble);
    }
    const float value = oscillator.Next(tone.bright);
    layer[frame] = tone.bright > 0 ? soften.Low(value) : value;
  }
  Add(tone.at, std::move(layer), tone.gain, tone.envelope);
}

void Synth::Add(const Noise& noise) {
  const int frames = FramesIn(noise.seconds);
  std::vector<float> layer(frames);
  Filter band;
  Filter top;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % kControlFrames == 0) {
      const float hz = Glide(noise.hz, noise.toHz, frame, frames);
      band.Tune(hz, noise.sharpness);
      // A two-pole band falls off gently, so a second filter trims the hiss above it.
      top.Tune(2.5f * hz, 0.7f);
    }
    layer[frame] = top.Low(band.Band(random.Range(-1.f, 1.f)));
  }
  Add(noise.at, std::move(layer), noise.gain, noise.envelope);
}

void Synth::Add(const Strike& strike) {
  // Higher overtones die sooner: one at 4.6 times the pitch lasts about 0.47 of the strike.
  for (const Overtone& overtone : kOvertones[int(strike.stuff)]) {
    Add(Tone{.at = strike.at,
             .seconds = strike.seconds / std::sqrt(overtone.ratio),
             .hz = strike.hz * overtone.ratio,
             .gain = strike.gain * overtone.gain});
  }
  if (strike.stuff == Stuff::Chime) return;
  Add(Noise{.at = strike.at, .seconds = 0.02f, .hz = std::min(4 * strike.hz, 6000.f), .gain = 0.6f * strike.gain});
}

void Synth::Add(float at, std::vector<float> layer, float gain, Envelope envelope) {
  const int frames = int(layer.size());
  float energy = 0;
  for (const float value : layer) energy += value * value;
  // Silent and empty layers stop here, before the division by their energy.
  if (energy == 0) return;

  const int start = FramesIn(at);
  if (sound_.Frames() < start + frames) sound_.values.resize(start + frames);
  // A sine of amplitude 1 has an energy of half its frames, so it gets exactly `gain`; noise is
  // brought to the same power.
  float level = gain * std::sqrt(float(frames) / (2 * energy));
  const float decay = std::pow(10.f, -envelope.fall / 20 / float(frames));
  const auto attack = float(std::max(FramesIn(envelope.attack), 1));
  const auto release = float(std::max(FramesIn(envelope.release), 1));
  for (int frame = 0; frame < frames; ++frame) {
    // Counting from 1 at both ends lets an attack of 0 start at full level.
    const float edges = SmoothStep(0, attack, float(frame + 1)) * SmoothStep(0, release, float(frames - frame));
    sound_.values[start + frame] += layer[frame] * level * edges;
    level *= decay;
  }
}

void Synth::Scatter(float at, float seconds, int count, const std::function<void(float, float)>& grain) {
  for (int index = 0; index < count; ++index) {
    const float along = (float(index) + 0.8f * random.Value()) / float(count);
    // Bending the time crowds the early grains: the one halfway through the count falls at 0.375
    // of `seconds`.
    grain(at + seconds * along * (0.5f + 0.5f * along), 1 - along);
  }
}

Samples Synth::Finish(float seconds, bool loop) && {
  if (reverb > 0) {
    // The reverb needs its room beforehand; a loop gets extra for the tail that WrapAround folds
    // back.
    sound_.values.resize(FramesIn(seconds + (loop ? kReverbTailSeconds : 0)));
    AddReverb(sound_, reverb);
  }
  if (loop) {
    WrapAround(sound_, FramesIn(seconds));
  } else {
    FadeOut(sound_, FramesIn(seconds), reverb > 0 ? seconds / 4 : 0.02);
  }
  const float loudness = kEffectLoudness + decibels;
  sound_.SetLoudness(loudness);
  // A sharp blow reaches the highest peak before it is loud enough: round the peak off.
  if (const float shortfall = loudness - sound_.Loudness(); shortfall > 0.5f) {
    // A shortfall of 6 dB gives a drive of about 3.
    const float drive = 1.5f * std::pow(10.f, shortfall / 20);
    for (float& value : sound_.values) value = std::tanh(drive * value);
    sound_.SetLoudness(loudness);
  }
  return std::move(sound_);
}

AudioClip Synthesise(std::string name, float seconds, SynthRecipe recipe) {
  return Clip(std::move(name), seconds, false, std::move(recipe));
}

AudioClip SynthesiseLoop(std::string name, float seconds, SynthRecipe recipe) {
  return Clip(std::move(name), seconds, true, std::move(recipe));
}

}  // namespace vow
