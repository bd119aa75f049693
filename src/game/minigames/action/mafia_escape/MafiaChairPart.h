#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/ReturningHint.h"

namespace vow {

class Animator;
class AudioSource;
class EscapeMafia_Screw;
class HapticSource;
class Image;

/// Quick taps rock the chair harder and harder until it breaks. Build it disabled, beside a HapticSource.
class MafiaChairPart : public Behaviour {
 public:
  Ref<Animator> animChar, animChair;
  Ref<Image> progressBar;      ///< Its parent is the meter's panel.
  Ref<Object> chairCharacter;  ///< The heroine with her chair.
  Ref<Object> mafia2;          ///< Her guard, who is gone after the fade.
  /// The next stage, shown behind the fade.
  Ref<Object> fightCharacter, fightCamera;
  Ref<Object> tutorial;
  Ref<AudioSource> source;       ///< The rocking; loops.
  Ref<Object> screwdriver;       ///< Optional.
  Ref<EscapeMafia_Screw> screw;  ///< The first of the door's. Optional.

  Ref<HapticSource> hapticSource;
  bool canSwing = true;      ///< Until the chair breaks.
  float resetTime = 0;       ///< Seconds since the last tap.
  float animationSpeed = 1;  ///< Rises with each tap.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Rock();
  void Rest();
  void Break();
  void Hush();
  Routine HandOver();

  ReturningHint hint_;  ///< Shows `tutorial` at once, and again when the chair is at rest.
};

}  // namespace vow
