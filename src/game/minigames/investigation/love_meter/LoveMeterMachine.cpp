/*
 * Runs one measurement from seating to verdict. MoveChars seats the couple and sets machineReady;
 * a press on the lever clears it and starts MachineStart, whose machineWork flag then drives the
 * gauge and haptics in OnUpdate and the lamp cycle in MachineLights. After the run the couple gets
 * out, one of them speaks, and JudgeUI waits for Approve or Reject.
 */
#include "game/minigames/investigation/love_meter/LoveMeterMachine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Raycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/love_meter/MachineRotate.h"

namespace vow {
namespace {

constexpr Color kLit{1, 0, 0};

}  // namespace

void LoveMeterMachine::OnStart() {
  hapticSource = GetObject().Get<HapticSource>();
  StartRoutine(MoveChars());
}

void LoveMeterMachine::OnUpdate() {
  MachineArm();
  if (machineWork) {
    Measure();
    hapticSource->Play();
  } else {
    hapticSource->Stop();
  }
}

Routine LoveMeterMachine::MoveChars() {
  tween::Move(*man, ManPose->Position(), 2);
  tween::Move(*woman, WomanPose->Position(), 2);
  SetForBoth("Walk", true);
  co_await Seconds(1.5f);
  tween::Rotate(*man, ManPose->Euler(), 0.5f);
  tween::Rotate(*woman, WomanPose->Euler(), 0.5f);
  co_await Seconds(0.5f);
  SetForBoth("Walk", false);
  co_await Seconds(0.5f);
  Hop(*ManSitPose, *WomanSitPose, true);
  co_await Seconds(0.5f);

  // The 0.2-second hop is over by now, so each rides the chair from the seated pose.
  man->SetParent(&*manChair);
  woman->SetParent(&*womanChair);
  machineReady = true;
  if (tutorial) tutorial->Show();
}

void LoveMeterMachine::MachineArm() {
  if (!machineReady || !LevelPointer().down) return;
  // Any press puts the hint away, even one that misses the lever.
  if (tutorial) tutorial->Hide();
  const std::optional<RayHit> hit = RaycastPointer();
  if (!hit || !hit->collider->HasTag(kLeverTag)) return;
  tween::Rotate(*machineArm, machineArmOpenPose->Euler(), 1);
  // Cleared before the routine starts, so a second press cannot pull the lever again during the
  // run.
  machineReady = false;
  StartRoutine(MachineStart());
}

Routine LoveMeterMachine::MachineStart() {
  machineSource->Play();
  co_await Seconds(0.5f);
  Require<MachineRotate>().StartRotation();
  StartRoutine(MachineLights());
  machineWork = true;
  co_await Seconds(0.5f);
  TriggerForBoth("HandUp");
  co_await Seconds(9);
  machineWork = false;
  co_await Seconds(2);

  man->SetParent(nullptr);
  woman->SetParent(nullptr);
  Hop(*ManPose, *WomanPose, false);
  co_await Seconds(2);
  co_await Say({womanTalk ? womanAnim : manAnim, source, "Talk", true}, talkUI, {}, kRemarkSeconds);
  JudgeUI->Show();
}

Routine LoveMeterMachine::MachineLights() {
  // The flag is tested only after a full cycle of 2 seconds, three lamps at 0.5 and a dark 0.5, so
  // the lamps end unlit. The first cycle needs no flag, as MachineStart starts this routine before
  // setting machineWork.
  do {
    for (const Ref<MeshRenderer>& lamp : heartRenderer) {
      lamp->materials[0].color = kLit;
      co_await Seconds(0.5f);
    }
    for (const Ref<MeshRenderer>& lamp : heartRenderer) lamp->materials[0].color = colorAlpha.color;
    co_await Seconds(0.5f);
  } while (machineWork);
}

void LoveMeterMachine::Measure() {
  if (timer > duration) return;
  // With targetValue 0.5 and duration 5, a timer of 2.5 gives 0.25, shown as %25. A duration of 0
  // gives the full target on the first frame, without a division by zero.
  currentValue = duration > 0 ? targetValue * Clamp01(timer / duration) : targetValue;
  timer += Time().delta;
  valueText->text = "%" + std::to_string(int(currentValue * 100));
  fill->fillAmount = currentValue;
}

void LoveMeterMachine::Judge(bool approved) {
  TriggerForBoth(approved ? "Happy" : "Cry");
  (approved ? happySounds : crySounds)->Show();
  JudgeUI->Hide();
  // Judged by targetValue, not by the displayed currentValue. Rejecting a couple at 0.4 is right,
  // since both sides are false. A target of 0.6f widens to about 0.60000002, so it counts as above
  // 0.6.
  FinishWithVerdict(*this, approved == (double(targetValue) > kTrueLove), 3);
}

void LoveMeterMachine::SetForBoth(std::string_view name, bool value) {
  manAnim->SetBool(name, value);
  womanAnim->SetBool(name, value);
}

void LoveMeterMachine::TriggerForBoth(std::string_view name) {
  manAnim->SetTrigger(name);
  womanAnim->SetTrigger(name);
}

void LoveMeterMachine::Hop(const Object& manTo, const Object& womanTo, bool seated) {
  tween::ToPose(*man, manTo, 0.2f);
  tween::ToPose(*woman, womanTo, 0.2f);
  SetForBoth("Chair", seated);
}

void LoveMeterMachine::CheckWiring(Wiring& wiring) const {
  wiring.Tagged(machineArm, kLeverTag);
  wiring.Need(machineArmOpenPose, "machineArmOpenPose");
}

}  // namespace vow
