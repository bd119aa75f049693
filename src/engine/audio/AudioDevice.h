#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace vow {

/// One playing of a clip.
struct Playback {
  std::uint64_t id = 0;
  AudioClip clip;
  double position = 0;  ///< Seconds into the clip.
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

/// The speakers. They only follow what the mixer says is playing: nothing in the game depends on them.
class AudioDevice {
 public:
  /// Null when the machine has no sound device. One device is open at a time.
  static std::unique_ptr<AudioDevice> Open();
  /// A device that mixes into memory, for Capture.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  /// Starts, adjusts and stops sounds so that `playing` is what is heard.
  void Follow(std::span<const Playback> playing);
  /// Opens the output anew, in case the system gave it to someone else. What is playing goes on.
  void Reset();
  /// The next `frames` of a loopback device's stereo mix.
  Samples Capture(int frames);

 private:
  struct Output;
  struct Buffer {
    unsigned name = 0;
    std::size_t bytes = 0;
  };
  struct Channel {
    unsigned source = 0;
    std::string clip;
  };

  explicit AudioDevice(std::unique_ptr<Output> output);
  void Start(const Playback& playback);
  unsigned BufferOf(const AudioClip& clip);
  void DropIdleBuffers();

  std::unique_ptr<Output> output_;
  std::map<std::string, Buffer> buffers_;      ///< By clip name.
  std::map<std::uint64_t, Channel> channels_;  ///< By playback.
  std::size_t bufferedBytes_ = 0;
};

}  // namespace vow
