#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Behaviour.h"

// What the craft table's props do for show, whatever the rules make of a touch.
namespace vow {

class AudioSource;

/// Answers a press on its object's collider with a sound and the buzz of its object's HapticSource.
class TapFeedback : public Behaviour {
 public:
  AudioClip clip;

 private:
  void OnPress() override;
};

/// Buzzes softly, with its object's HapticSource, while a tool's loop sounds. The source plays kHum.
class FeelWhileSounding : public Behaviour {
 public:
  static constexpr float kEvery = 0.18f;
  static constexpr HapticClip kHum{0.3f, kEvery};  ///< One buzz runs into the next.

  Ref<AudioSource> source;

 private:
  void OnUpdate() override;

  float since_ = 0;
};

/// Buzzes its object's HapticSource once, the first frame that `done` holds: a piece that snaps into place.
class BuzzWhen : public Behaviour {
 public:
  std::function<bool()> done;

 private:
  void OnUpdate() override;

  bool buzzed_ = false;
};

/// Sets the sound and the buzz on an object that a player touches.
void AddTapFeedback(Object& object, AudioClip clip);

}  // namespace vow
