#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vow {

/// Frames a second, of every sound in the game.
inline constexpr int kSampleRate = 44100;

constexpr int FramesIn(double seconds) { return int(seconds * kSampleRate + 0.5); }

/// A sound in memory.
struct Samples {
  int channels = 1;
  std::vector<float> values;  ///< From -1 to 1, the channels interleaved.

  int Frames() const { return int(values.size()) / channels; }
  float Seconds() const { return float(Frames()) / kSampleRate; }

  float Peak() const;
  /// The power of the loudest fifth of a second in dB below full scale, counting deep bass for less, as the ear does.
  float Loudness() const;
  /// Brings Loudness to `decibels`, or as near as it gets without clipping.
  void SetLoudness(float decibels);

  std::vector<std::int16_t> ToPcm() const;
};

/// Writes a 16-bit WAV file; false when that fails.
bool WriteWav(const std::filesystem::path& path, const Samples& samples);
/// Reads what WriteWav wrote; nothing when the file is missing, cut short or of another kind.
std::optional<Samples> ReadWav(const std::filesystem::path& path);

}  // namespace vow
