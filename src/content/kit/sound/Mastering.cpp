#include "content/kit/sound/Mastering.h"

#include <algorithm>
#include <cmath>

namespace vow {
namespace {

// Frames. Primes, so that the echoes never fall together.
constexpr int kEchoDelays[] = {1049, 1201, 1327, 1459, 1583, 1723};
constexpr int kBlurDelays[] = {523, 337, 179};
constexpr int kStereoSpread = 30;
constexpr float kReverbSeconds = 1.4f;  ///< To fall by 60 dB.

/// Adds to `wet` the repeating echo of `dry`, duller each time round.
void AddEchoes(const std::vector<float>& dry, int delay, std::vector<float>& wet) {
  const float feedback = std::pow(0.001f, float(delay) / (kReverbSeconds * kSampleRate));
  std::vector<float> line(dry.size() + delay);
  float dull = 0;
  for (std::size_t frame = 0; frame < dry.size(); ++frame) {
    dull += (line[frame] - dull) * 0.6f;
    // The tiny offset keeps a dying tail out of the slow denormal range.
    line[frame + delay] = dry[frame] + dull * feedback + 1e-12f;
    wet[frame] += line[frame];
  }
}

/// An all-pass filter, which smears separate echoes into a wash.
void Blur(std::vector<float>& wet, int delay) {
  std::vector<float> line(wet.size() + delay);
  for (std::size_t frame = 0; frame < wet.size(); ++frame) {
    line[frame + delay] = wet[frame] + 0.6f * line[frame];
    wet[frame] = line[frame] - 0.6f * line[frame + delay];
  }
}

}  // namespace

void AddReverb(Samples& sound, float amount) {
  const int frames = sound.Frames();
  for (int channel = 0; channel < sound.channels; ++channel) {
    std::vector<float> dry(frames);
    std::vector<float> wet(frames);
    for (int frame = 0; frame < frames; ++frame) dry[frame] = sound.values[frame * sound.channels + channel];
    for (const int delay : kEchoDelays) AddEchoes(dry, delay + channel * kStereoSpread, wet);
    for (const int delay : kBlurDelays) Blur(wet, delay);
    for (int frame = 0; frame < frames; ++frame) {
      sound.values[frame * sound.channels + channel] += wet[frame] * amount / 4;
    }
  }
}

void WrapAround(Samples& sound, int frames) {
  const std::size_t size = std::size_t(frames) * sound.channels;
  for (std::size_t index = size; index < sound.values.size(); ++index)
    sound.values[index % size] += sound.values[index];
  sound.values.resize(size);
}

void FadeOut(Samples& sound, int frames, double fadeSeconds) {
  sound.values.resize(std::size_t(frames) * sound.channels);
  const int fade = std::min(FramesIn(fadeSeconds), frames);
  for (int left = 0; left < fade; ++left) {
    for (int channel = 0; channel < sound.channels; ++channel) {
      sound.values[(frames - 1 - left) * sound.channels + channel] *= float(left) / float(fade);
    }
  }
}

}  // namespace vow
