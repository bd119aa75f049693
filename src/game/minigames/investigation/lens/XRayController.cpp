/*
 * Polls the pointer every frame and places the lens, until levelDone or stopControl is set from
 * outside. Nothing here clears either flag.
 */
#include "game/minigames/investigation/lens/XRayController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

void XRayController::OnStart() {
  if (info) info->Show();
  if (tutorial) tutorial->Show();
}

void XRayController::VRController() {
  const bool over = levelDone || stopControl;
  const PointerState pointer = LevelPointer();
  if (pointer.held && !over) {
    if (tutorial2) tutorial2->Show();
    if (tutorial) tutorial->Hide();
    const Camera& camera = Camera::Main();
    const Vec3 eye = camera.ScreenToWorld(pointer.position, 0);
    const Vec3 at = camera.ScreenToWorld(pointer.position, depth);
    vr->SetPosition(at);
    // Both points lie on the finger's ray, so adding their difference aims further along it: with
    // eye at 0 and the lens 1 metre out, it looks at 2 metres.
    vr->LookAt(at + (at - eye));
  }
  // The hints go as soon as the search is over, whichever way it ended.
  if (over) PutHintsAway();
}

void XRayController::PutHintsAway() {
  if (tutorial2) tutorial2->Hide();
  if (info) info->Hide();
  if (tutorial) tutorial->Hide();
}

void XRayController::CheckWiring(Wiring& wiring) const { wiring.Need(vr, "vr"); }

}  // namespace vow
