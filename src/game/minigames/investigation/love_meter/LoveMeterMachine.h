#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class HapticSource;
class Image;
class MeshRenderer;
class Text;

/// Seats a couple, spins them when the lever is pulled, measures their love, and takes the player's verdict.
/// Build it disabled, beside a HapticSource: enabling it begins the seating.
class LoveMeterMachine : public Behaviour {
 public:
  /// Approving is right for a couple above it.
  static constexpr double kTrueLove = 0.6;
  /// The remark on the result, in seconds.
  static constexpr float kRemarkSeconds = 4;

  Ref<Object> man, woman;
  Ref<Object> ManPose, ManSitPose, WomanPose, WomanSitPose;  ///< In front of the machine, and in it.
  Ref<Animator> manAnim, womanAnim;
  Ref<Object> tutorial;  ///< Points at the lever. Optional.
  /// The lever, whose collider is tagged "Trigger", and how it stands once pulled.
  Ref<Object> machineArm, machineArmOpenPose;
  Ref<Object> manChair, womanChair;
  std::array<Ref<MeshRenderer>, 3> heartRenderer;  ///< The lamps.
  Ref<Text> valueText;
  Ref<Image> fill;
  Ref<Object> JudgeUI;
  Material colorAlpha;     ///< Has the colour of an unlit lamp.
  bool womanTalk = false;  ///< Who speaks after the run.
  Ref<Object> talkUI;      ///< Stays 4 seconds.
  Ref<AudioSource> source;
  Ref<AudioSource> machineSource;
  Ref<Object> crySounds, happySounds;
  float targetValue = 0;  ///< The couple's love, 0 to 1.
  float duration = 5;     ///< Seconds over which the gauge fills.

  Ref<HapticSource> hapticSource;
  float currentValue = 0;
  float timer = 0;
  bool machineReady = false;  ///< The lever takes a tap.
  bool machineWork = false;

  Routine MoveChars();
  void MachineArm();
  Routine MachineStart();
  Routine MachineLights();
  void Approve() { Judge(true); }
  void Reject() { Judge(false); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Measure();
  void Judge(bool approved);
  void SetForBoth(std::string_view name, bool value);
  void TriggerForBoth(std::string_view name);
  void Hop(const Object& manTo, const Object& womanTo, bool seated);
};

}  // namespace vow
