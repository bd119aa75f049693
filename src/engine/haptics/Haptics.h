#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace vow {

class HapticSource;

/// A vibration.
struct HapticClip {
  float strength = 0;  ///< 0 to 1.
  float seconds = 0;   ///< Real time.
};

namespace haptic {
inline constexpr HapticClip kLight{0.3f, 0.04f};
inline constexpr HapticClip kMedium{0.6f, 0.08f};
inline constexpr HapticClip kHeavy{1, 0.16f};
inline constexpr HapticClip kRumble{0.5f, 1};
}  // namespace haptic

/// Runs the device's motor at a strength from 0 (off) to 1. Called every frame while it runs, and once to stop it.
using Motor = std::function<void(float strength)>;

/// The first motor that the device has; empty when it has none.
Motor OpenMotor();

/// There is one motor, so a new vibration replaces the one before.
class Haptics : public System {
 public:
  explicit Haptics(Motor motor = {});

  float outputLevel = 1;  ///< Scales every vibration; 0 turns them off.

  void Play(HapticClip clip);
  void Stop() { Play({}); }
  /// What the player feels now.
  float Strength() const;

 private:
  friend class HapticSource;

  void Step();
  void Drive();

  Motor motor_;
  HapticClip left_;  ///< What remains of the vibration.
  Ref<HapticSource> source_;
  bool running_ = false;
  bool paused_ = false;
};

inline Haptics& TheHaptics() { return TheEngine().Get<Haptics>(); }

/// An object's vibration. It stops when the object is hidden.
class HapticSource : public Component {
 public:
  explicit HapticSource(HapticClip vibration = haptic::kMedium) : clip(vibration) {}

  HapticClip clip;
  bool loop = false;

  /// Starts over when it is already playing.
  void Play();
  /// Leaves another source's vibration alone.
  void Stop();
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
};

}  // namespace vow
