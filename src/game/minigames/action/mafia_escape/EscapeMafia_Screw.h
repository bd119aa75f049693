#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/ReturningHint.h"

namespace vow {

class Animator;
class AudioSource;
class HapticSource;

/// One screw of the door's hinges, which turns about its own y while the screen is held, and then drops. Build it
/// disabled, beside an AudioSource, a HapticSource and a kinematic body; the one before it enables it.
class EscapeMafia_Screw : public Behaviour {
 public:
  Ref<Object> screwdriver;
  Ref<EscapeMafia_Screw> nextScrew;
  bool lastOne = false;
  Ref<Object> tut;
  float rotateTimer = 0;  ///< Seconds of holding still needed.
  float rotateSpeed = 0;  ///< Degrees a second.

  // For the last one only.
  Ref<Object> finishCam;
  Ref<Object> door;  ///< Open at the local angles (-90, -125, 0).
  Ref<Animator> finishCharacter;
  Ref<Object> finishPose;

  Ref<AudioSource> source;
  Ref<HapticSource> hapticSource;
  bool isDone = false;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Hush();
  Routine ComeOut();
  void PassOn();
  Routine Finish();

  ReturningHint hint_;  ///< Shows `tut` a second after the start, and 2 s after each release.
};

}  // namespace vow
