/*
 * Drives the sewing machine by how long the finger is held, and uncovers the dress as the needle
 * passes. `speed` is the shared state: OnUpdate raises or resets it, and SpeedController turns it
 * into shaking, calm or a break. Dress_MachineTrigger and OpenMeshRenderer are the two sides of a
 * contact and recognise each other by tag. Success goes to MakeDress::Finish, while a break ends
 * the level here.
 */
#include "game/minigames/craft/dress/DressController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/camera/CameraRig.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/craft/dress/MakeDress.h"

namespace vow {
namespace {

constexpr float kCalmSpeed = 1;
constexpr float kRestedSpeed = 0.8f;
constexpr float kAcceleration = 0.15f;  ///< Speed gained in a second.
constexpr float kShakeReach = 0.15f;
constexpr float kHintDelay = 2.5f;

}  // namespace

void DressController::OnStart() {
  anim = GetObject().Get<Animator>();
  machineStartPos = machine->Position();
  shaker = Random(Rng().Next());
}

void DressController::OnUpdate() {
  // The rule starts a tween every frame, and none would end while time is stopped.
  if (Time().delta > 0) SpeedController();
  // SpeedController may have broken the machine just above. Without this return, a finger still
  // down would set it sewing again in the same frame.
  if (isFailed) return;

  const PointerState pointer = LevelPointer();
  if (pointer.down) source->Play();
  if (pointer.held) {
    // From the initial 0.5, the warning comes after about 6.7 s of holding and the break after
    // about 10 s. From the rested 0.8 it takes about 4.7 s and 8 s.
    speed += kAcceleration * Time().delta;
    anim->SetFloat(kSewingSpeed, speed);
    machineAnim->SetBool("Play", true);
  }
  if (pointer.up) {
    speed = kRestedSpeed;
    Halt();
  }
}

void DressController::SpeedController() {
  // Between 1 and 1.5 neither branch runs, so the machine keeps its state. A lift drops the speed
  // to 0.8, which is below that band and so clears the warning on the next update.
  if (speed >= kWarningSpeed) {
    warning->Show();
    const Vec3 jolt{shaker.Range(-kShakeReach, kShakeReach), 0, shaker.Range(-kShakeReach, kShakeReach)};
    // Each jolt starts from where the machine is now, so the shaking can wander. The calm branch
    // brings it back to machineStartPos.
    tween::Move(*machine, machine->Position() + jolt, 0.5f);
  } else if (speed <= kCalmSpeed) {
    warning->Hide();
    tween::Move(*machine, machineStartPos, 0.5f);
  }
  if (speed > kBreakingSpeed && !isFailed) Break();
}

void DressController::Halt() {
  source->Stop();
  anim->SetFloat(kSewingSpeed, 0);
  machineAnim->SetBool("Play", false);
}

void DressController::Break() {
  trigger->Hide();
  tween::Rotate(*machine, machine->Euler() + Vec3(0.75f, 1, 3), 0.5f).Ease(Ease::InBack);
  Halt();
  FinishMinigame(*this, false, 0);
  speed = 0;
  SetEnabled(false);
  isFailed = true;
}

void DressController::OpenTXT() {
  // Once the praise has run out, further animation events change nothing and the last text stays.
  if (idx >= int(txts.size())) return;
  txt->Get<Text>().text = txts[idx++];
  txt->Show();
}

void DressController::Finish() {
  Require<MakeDress>().Finish();
  LogInfo("Done");
  source->Stop();
}

Routine DressController::FinishDelay() {
  co_await Seconds(1);
  Require<MakeDress>().Finish();
  warning->Hide();
}

void Dress_MachineTrigger::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(OpenMeshRenderer::kTag)) return;
  GetObject().Get<HapticSource>().Play();
  other.GetObject().Get<MeshRenderer>().SetEnabled(true);
  TheCameraRig().Shake(0.6f);
  machhine();
}

void OpenMeshRenderer::OnTriggerExit(Collider& other) {
  if (!other.HasTag(Dress_MachineTrigger::kTag)) return;
  if (Last) Require<MakeDress>().Finish();
  // Covers a part whose entry did not show it; for one already shown, this changes nothing.
  GetObject().Get<MeshRenderer>().SetEnabled(true);
}

void Dress_TutorialController::OnStart() {
  hint_.Start({holdTut}, kHintDelay);
  StartRoutine(Reveal());
}

Routine Dress_TutorialController::Reveal() {
  co_await Seconds(kHintDelay);
  ShowAll({info, holdTut});
}

void DressController::CheckWiring(Wiring& wiring) const {
  wiring.Gesture(GetObject().TryGet<Animator>(), kSewingSpeed);  // Its own, taken at the start.
}

}  // namespace vow
