/*
 * Turns the finger's movement into shaving. On each update CalculateMovement() opens or closes the
 * shaver by comparing pointer heights, and MouseController() moves it up and down within its
 * limits. The cutter reads `isShaving` at each contact and takes the touched piece out of the
 * flow's `beards`, whose length tells the flow when to end. Several steps set the orbit speed
 * within one frame, so their order decides which value stays.
 */
#include "game/runner/groom_shave/GroomShave_MachineController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/runner/groom_shave/GroomShave_GameFlow.h"

namespace vow {

void GroomShave_MachineController::CheckWiring(Wiring& wiring) const {
  wiring.Need(cutter, "cutter");
  wiring.Need(baerdCamCine, "baerdCamCine");
  wiring.Gesture(anim, "Open");
  wiring.Gesture(anim, "Close");
}

void GroomShave_MachineController::OnStart() {
  gameFlow_ = Require<GroomShave_GameFlow>();
  startRot_ = GetObject().LocalEuler();
}

void GroomShave_MachineController::OnUpdate() {
  CalculateMovement();
  MouseController();
  // This comes last so that it overrides any speed set above: the camera holds still while either
  // tutorial is shown.
  if (gameFlow_->beardTutorial->IsShown() || gameFlow_->camTutorial->IsShown()) gameFlow_->SetOrbitSpeed(0);
}

void GroomShave_MachineController::OnDisable() {
  if (!anim) return;
  GetObject().SetLocalEuler(startRot_);
  anim->SetTrigger("Close");
  // Left true, the flag would make StartShaving() return at once after the next enabling, and the
  // blade would stay hidden.
  isShaving = false;
  cutter->Hide();
}

void GroomShave_MachineController::CalculateMovement() {
  const PointerState pointer = LevelPointer();
  if (pointer.down) {
    lastMousePosition_ = pointer.position;
    gameFlow_->SetOrbitSpeed(gameFlow_->camStartRotateSpeed);
  } else if (pointer.held) {
    // Screen heights grow upward.
    if (pointer.position.y > lastMousePosition_.y) {
      StartShaving();
    } else {
      // A finger at rest also ends the cut: a press at height 300 followed by held frames at 305
      // and 305 opens the shaver, then closes it.
      EndShaving();
    }
    lastMousePosition_ = pointer.position;
  }
  if (pointer.up) {
    EndShaving();
    // EndShaving() may have just set the starting speed, so the 0 has to come after it.
    gameFlow_->SetOrbitSpeed(0);
  }
}

void GroomShave_MachineController::MouseController() {
  const PointerState pointer = LevelPointer();
  Object& shaver = GetObject();
  if (pointer.down) {
    // Keeps the distance between finger and shaver, so it does not jump to the finger. With the
    // shaver at 1.2 and the finger at 0.9 the offset is 0.3: a finger at 1.0 puts it at 1.3, and
    // one at 1.9 gives 2.2, which the default maxY holds at 2.
    offsetY_ = shaver.Position().y - GetMouseWorldPos(shaver).y;
    gameFlow_->camTutorial->Hide();
  }
  if (!pointer.held) return;
  Vec3 position = shaver.Position();
  position.y = std::clamp(GetMouseWorldPos(shaver).y + offsetY_, minY, maxY);
  shaver.SetPosition(position);
}

void GroomShave_MachineController::StartShaving() {
  // A rising finger calls this on every frame, but the trigger and tweens must start once per
  // stroke.
  if (isShaving) return;
  anim->SetTrigger("Open");
  // The blade appears when the 0.1 s tilt is done, although isShaving is set at once.
  tween::LocalRotate(GetObject(), {slope, 0, 0}, kOpenSeconds).OnComplete([blade = cutter] { blade->Show(); });
  gameFlow_->SetOrbitSpeed(kShavingOrbitSpeed);
  // Starting from the present field of view lets a stroke that turns round during the 1 s zoom go
  // on without a jump.
  tween::Field(*baerdCamCine, baerdCamCine->fieldOfView, kShavingFieldOfView, kZoomSeconds);
  isShaving = true;
}

void GroomShave_MachineController::EndShaving() {
  if (!isShaving) return;
  anim->SetTrigger("Close");
  tween::LocalRotate(GetObject(), {kRestingTilt, 0, 0}, kCloseSeconds).OnComplete([blade = cutter] { blade->Hide(); });
  gameFlow_->SetOrbitSpeed(gameFlow_->camStartRotateSpeed);
  tween::Field(*baerdCamCine, baerdCamCine->fieldOfView, kRestingFieldOfView, kZoomSeconds);
  isShaving = false;
}

void GroomShave_Cutter::CheckWiring(Wiring& wiring) const {
  wiring.Need(groomShave_MachineController, "groomShave_MachineController");
  wiring.Need(groomShave_GameFlow, "groomShave_GameFlow");
  wiring.Holds(bool(cutVFX) && !cutSFXS.empty(), "a cut effect and its sounds");
  wiring.Holds(GetObject().TryGet<HapticSource>() != nullptr, "the blade buzzes");
}

void GroomShave_Cutter::OnTriggerEnter(Collider& other) {
  // The blade stays out during the 0.2 s closing tilt, and touches in that time must not cut.
  if (!groomShave_MachineController->isShaving) return;
  GroomShave_GameFlow& flow = *groomShave_GameFlow;
  Object& piece = other.GetObject();
  // Only the beard falls, and each piece once: the head, the shaver's guide or a cut piece stay as they are.
  if (!flow.IsBeardPiece(piece)) return;
  const auto listed =
      std::ranges::find_if(flow.beards, [&](const Ref<Object>& beard) { return beard.Get() == &piece; });
  if (listed == flow.beards.end()) return;
  if (flow.beardTutorial->IsShown()) {
    flow.beardTutorial->Hide();
    flow.camTutorial->Show();
  }
  // erase() invalidates `listed`, so the steps below use `piece`, which refers to the object and
  // not to the list entry.
  if (flow.beardCam->IsActive()) flow.beards.erase(listed);
  piece.SetLocalScale(0.5f);
  other.isTrigger = false;
  Random& random = Rng();
  // The long duration makes a slow drift: 30 units down in 100 s is 0.3 units a second on average.
  tween::LocalMove(piece, {float(random.Range(-100, 100)), random.Range(-40.f, -10.f), random.Range(-5.f, -2.f)}, 100);
  Object& effect = Instantiate(cutVFX);
  effect.SetPosition(GetObject().Position());
  auto& sound = effect.Get<AudioSource>();
  // Picking a sound needs a list that is not empty, which CheckWiring() asks for.
  sound.clip = cutSFXS[std::size_t(random.Range(0, int(cutSFXS.size())))];
  sound.Play();
  GetObject().Get<HapticSource>().Play();
}

}  // namespace vow
