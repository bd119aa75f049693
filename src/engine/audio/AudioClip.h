#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Samples.h"

namespace vow {

/// A cheap handle to a sound whose samples are made only when a device plays it. Clips of one name are one sound.
class AudioClip {
 public:
  /// No sound: playing it does nothing.
  AudioClip() = default;
  AudioClip(std::string name, float seconds, std::function<Samples()> make = {});
  /// The WAV file `asset` in the asset folder.
  static AudioClip FromAsset(const std::string& asset, float seconds);

  explicit operator bool() const { return recipe_ != nullptr; }
  bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

  const std::string& Name() const;
  /// Seconds at pitch 1.
  float Length() const { return recipe_ ? recipe_->seconds : 0; }
  /// Makes the samples, anew at every call.
  Samples Render() const;

 private:
  struct Recipe {
    std::string name;
    float seconds = 0;
    std::function<Samples()> make;
  };

  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace vow
