#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class EscapeWalker;

/// What an escape sounds and feels like, read off its walker: steps while she walks, a gasp and a jolt when she is
/// caught, a chime at the way out. It decides nothing.
class EscapeCues : public Behaviour {
 public:
  Ref<EscapeWalker> walker;
  Ref<AudioSource> steps, caught, free;

 private:
  void OnUpdate() override;

  float sinceStep_ = 0;
  bool walking_ = false;
  bool over_ = false;
};

/// Adds the cues, with their sounds, to `walker`'s object.
EscapeCues& AddEscapeCues(EscapeWalker& walker);

/// The rocket's engine, which roars and shakes the phone once the rocket moves. Only for show.
class LiftOff : public Behaviour {
 public:
  Ref<AudioSource> engine;
  Ref<Object> flame;  ///< Hidden until it moves.

 private:
  void OnStart() override { parked_ = GetObject().Position(); }
  void OnUpdate() override;

  Vec3 parked_{0};
  bool lit_ = false;
};

}  // namespace vow
