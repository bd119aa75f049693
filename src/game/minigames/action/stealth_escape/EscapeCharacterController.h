#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/shapes/Once.h"
#include "game/minigames/action/stealth_escape/EscapeWalker.h"

namespace vow {

class AudioSource;

/// The officiant leading a runaway bride out of her wedding, past its guards, to the man she loves. Takes input at the
/// end of its start sequence, in which he waves from the way out.
class EscapeCharacterController : public EscapeWalker {
 public:
  /// The start sequence, in seconds: the view settles, goes to him, he waves and calls, back to the walk.
  static constexpr float kSettleSeconds = 3, kToHimSeconds = 1.5f, kCallSeconds = 2, kBackSeconds = 1;
  /// Degrees a second that the bride turns at most.
  static constexpr float kBrideTurnDegreesPerSecond = 360;
  /// From the end of the walk to its panel.
  static constexpr float kEndSeconds = 2.5f;

  Ref<Object> bride;
  Ref<Animator> animBride;
  Ref<Animator> exBFAnim;
  Ref<Object> camEx, minigameCam;
  Ref<Object> talkUI;
  Ref<AudioSource> source;
  AudioClip clip1;

  /// The start sequence, once; started by the intro.
  void StartEvent();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void Caught() override;
  Routine StartSequence();
  void Stop();

  Once started_;
};

/// Keeps its object at its first distance from `target`.
class EscapeBrideFollow : public Behaviour {
 public:
  Ref<Object> target;

 private:
  void OnStart() override { offset_ = GetObject().Position() - target->Position(); }
  void OnUpdate() override;

  Vec3 offset_{0};
};

/// Trails `target`, closing the share frame time / `delay` of the gap each frame: a lag of `delay` seconds.
class EscapeFollowBride : public Behaviour {
 public:
  Ref<Object> target;
  float delay = 1;  ///< Seconds; 0 or less follows rigidly.

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec3 previousPosition_{0}, delayedPosition_{0};
};

}  // namespace vow
