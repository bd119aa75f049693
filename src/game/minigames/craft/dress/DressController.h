#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/ReturningHint.h"

namespace vow {

class Animator;
class AudioSource;

/// Sews while the finger is down, ever faster, until the machine shakes and then breaks. Lifting the finger calms it.
class DressController : public Behaviour {
 public:
  static constexpr float kWarningSpeed = 1.5f;
  static constexpr float kBreakingSpeed = 2;

  Ref<Animator> anim;  ///< Its own object's, which feeds the cloth at the float "Speed".
  Ref<Animator> machineAnim;
  Ref<Object> machine;
  Vec3 machineStartPos{0};
  Ref<Object> trigger;  ///< The needle's contact.
  Ref<Object> warning;
  Ref<AudioSource> source;
  Ref<Object> txt;
  std::vector<std::string> txts;  ///< Praise, in order.
  int idx = 0;
  float speed = 0.5f;
  bool isFailed = false;
  /// Draws the machine's jolts: a stream of its own, taken from the game's at the start, so that no other draw during
  /// the sewing moves them, and a launch's seed decides them.
  Random shaker;

  void SpeedController();

  // For the events of the sewing animation.
  void OpenTXT();
  void Finish();
  Routine FinishDelay();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Halt();
  void Break();
};

/// The needle, which shows each part of the dress that it reaches. Its object also has a HapticSource.
class Dress_MachineTrigger : public Behaviour {
 public:
  static constexpr const char* kTag = "Trigger";

  Event<> machhine;  ///< The effects of a stitch.

  void OnTriggerEnter(Collider& other) override;
};

/// A hidden part of the dress, which is shown at the latest as the needle leaves it.
class OpenMeshRenderer : public Behaviour {
 public:
  static constexpr const char* kTag = "DressParts";

  bool Last = false;  ///< It ends the sewing.

  void OnTriggerExit(Collider& other) override;
};

/// Teaches the hold.
class Dress_TutorialController : public Behaviour {
 public:
  Ref<Object> holdTut, info;

 private:
  void OnStart() override;
  void OnUpdate() override { hint_.Update(); }
  Routine Reveal();

  ReturningHint hint_;
};

}  // namespace vow
