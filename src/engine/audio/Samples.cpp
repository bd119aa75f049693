/*
 * Measures and scales sound in memory, and moves it to and from WAV files. Samples stay floats
 * until ToPcm rounds them to 16 bits, for WriteWav as for the device. SetLoudness uses Peak and
 * Loudness to choose one gain for all values, which keeps the balance of the channels. ReadWav
 * takes only files whose header equals the one WriteWav would make for that size.
 */
#include "engine/audio/Samples.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>

namespace vow {
namespace {

constexpr float kPcmScale = 32767;
constexpr float kHighestPeak = 0.8f;
constexpr int kLoudnessFrames = FramesIn(0.2);
/// A one-pole filter's step for a corner near 150 Hz.
constexpr float kBassFollow = 0.021f;

// Headers and samples are copied to and from files as raw bytes, and WAV is little-endian.
static_assert(std::endian::native == std::endian::little);

// The members are the file's first 44 bytes, so their order and widths must not change.
struct WavHeader {
  using Tag = std::array<char, 4>;

  // The RIFF size counts what follows it: the 44 header bytes less the first 8, plus the samples.
  // 100 mono frames are 200 bytes and give 236.
  WavHeader(int channelCount, std::uint32_t bytes)
      : riffBytes(36 + bytes),
        channels(std::uint16_t(channelCount)),
        bytesPerSecond(kSampleRate * 2 * channelCount),
        bytesPerFrame(std::uint16_t(2 * channelCount)),
        dataBytes(bytes) {}
  bool operator==(const WavHeader&) const = default;

  Tag riff{'R', 'I', 'F', 'F'};
  std::uint32_t riffBytes;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels;
  std::uint32_t rate = kSampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bits = 16;
  Tag data{'d', 'a', 't', 'a'};
  std::uint32_t dataBytes;
};
static_assert(sizeof(WavHeader) == 44);

}  // namespace

float Samples::Peak() const {
  float peak = 0;
  for (const float value : values) peak = std::max(peak, std::abs(value));
  return peak;
}

float Samples::Loudness() const {
  // A ring of the last 8820 squared values. It starts at zero, so a shorter sound is measured as
  // if padded with silence.
  std::vector<float> window(kLoudnessFrames);
  double energy = 0;
  // Keeps the logarithm finite: silence comes out at about -129.5 dB.
  double most = 1e-9;
  float bass = 0;
  for (int frame = 0, frames = Frames(); frame < frames; ++frame) {
    float value = 0;
    for (int channel = 0; channel < channels; ++channel) value += values[frame * channels + channel] / float(channels);
    // Follows the slow part of the wave; taking it away below leaves the higher notes to be
    // measured.
    bass += (value - bass) * kBassFollow;
    float& oldest = window[frame % kLoudnessFrames];
    // The sum drops the value that leaves the window and gains the new one, so no frame has to add
    // up the whole window.
    energy -= oldest;
    oldest = (value - bass) * (value - bass);
    energy += oldest;
    most = std::max(most, energy);
  }
  return float(10 * std::log10(most / kLoudnessFrames));
}

void Samples::SetLoudness(float decibels) {
  const float peak = Peak();
  if (peak == 0) return;
  // From -30 to -20 dB asks for a gain of 3.16, but a peak of 0.5 allows only 0.8 / 0.5 = 1.6, and
  // the smaller wins.
  const float gain = std::min(std::pow(10.f, (decibels - Loudness()) / 20), kHighestPeak / peak);
  for (float& value : values) value *= gain;
}

std::vector<std::int16_t> Samples::ToPcm() const {
  std::vector<std::int16_t> pcm(values.size());
  // Clamped before narrowing, as a larger value would not fit 16 bits: 1.5 becomes 32767.
  std::transform(values.begin(), values.end(), pcm.begin(),
                 [](float value) { return std::int16_t(std::lrint(std::clamp(value, -1.f, 1.f) * kPcmScale)); });
  return pcm;
}

bool WriteWav(const std::filesystem::path& path, const Samples& samples) {
  const std::vector<std::int16_t> pcm = samples.ToPcm();
  const WavHeader header(samples.channels, std::uint32_t(2 * pcm.size()));
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(pcm.data()), header.dataBytes);
  // Flushed first, since a write may fail only when the buffer reaches the disk.
  return file.flush().good();
}

std::optional<Samples> ReadWav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  WavHeader header(0, 0);
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (header.channels != 1 && header.channels != 2) return std::nullopt;
  const auto bytes = std::uint32_t(std::filesystem::file_size(path) - sizeof header);
  // The comparison comes first: once it holds, bytesPerFrame is 2 or 4, so the remainder never
  // divides by zero.
  if (header != WavHeader(header.channels, bytes) || bytes % header.bytesPerFrame != 0) return std::nullopt;

  std::vector<std::int16_t> pcm(bytes / 2);
  if (!file.read(reinterpret_cast<char*>(pcm.data()), bytes)) return std::nullopt;
  Samples samples{.channels = header.channels, .values = std::vector<float>(pcm.size())};
  std::transform(pcm.begin(), pcm.end(), samples.values.begin(), [](float value) { return value / kPcmScale; });
  return samples;
}

}  // namespace vow
