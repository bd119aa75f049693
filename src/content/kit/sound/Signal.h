#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/Samples.h"
#include "engine/base/Math.h"

// The building blocks of the synthesiser, a sample at a time.
namespace vow {

/// Pitches and filters move once in this many frames, which is too fast to hear and far cheaper.
inline constexpr int kControlFrames = 16;

inline float Semitones(float steps) { return std::exp2(steps / 12); }

class Oscillator {
 public:
  float hz = 0;

  /// From a sine at `bright` 0 to a sawtooth at 1.
  float Next(float bright) {
    const double step = double(hz) / kSampleRate;
    phase_ += step;
    if (phase_ >= 1) phase_ -= 1;
    const float sine = bright < 1 ? std::sin(kTau * float(phase_)) : 0;
    // Rounding the sawtooth's edge over two samples keeps it from aliasing.
    const auto after = float(std::max(0.0, 1 - phase_ / step));
    const auto before = float(std::max(0.0, 1 - (1 - phase_) / step));
    return Lerp(sine, 1 - 2 * float(phase_) - after * after + before * before, bright);
  }

 private:
  double phase_ = 0;
};

/// A two-pole filter that stays stable while it is swept.
class Filter {
 public:
  Filter() = default;
  Filter(float hz, float sharpness) { Tune(hz, sharpness); }

  /// `sharpness` is the centre frequency over the band's width.
  void Tune(float hz, float sharpness) {
    step_ = std::tan(kPi * std::min(hz / kSampleRate, 0.45f));
    damping_ = 1 / sharpness;
    scale_ = 1 / (1 + step_ * (step_ + damping_));
  }
  float Band(float input) {
    Run(input);
    return band_ * damping_;
  }
  float Low(float input) {
    Run(input);
    return low_;
  }

 private:
  void Run(float input) {
    band_ = scale_ * (bandState_ + step_ * (input - lowState_));
    low_ = lowState_ + step_ * band_;
    bandState_ = 2 * band_ - bandState_;
    lowState_ = 2 * low_ - lowState_;
  }

  float step_ = 0, damping_ = 1, scale_ = 1;
  float band_ = 0, low_ = 0, bandState_ = 0, lowState_ = 0;
};

}  // namespace vow
