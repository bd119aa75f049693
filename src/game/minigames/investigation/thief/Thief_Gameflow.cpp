/*
 * Switches cameras, props and rooms between the robbery's stages, and holds the flags that keep
 * the tap search to one look at a time. The two stage routines run on an object of the caller,
 * while TakeLook and EndLook claim and release the look.
 */
#include "game/minigames/investigation/thief/Thief_Gameflow.h"

#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine Thief_Gameflow::OpenResearchScene() {
  // Held in the coroutine's frame, since the routine belongs to the caller's object and not to
  // this one.
  const Ref<Thief_Gameflow> self = *this;
  co_await Seconds(kBeforeSwitch);
  co_await FadeSwap(kFadeSeconds, kFadeCovered);
  self->fingerPrintObjs->Show();
  self->xRayCam->Hide();
  self->searchPrintCam->Show();
  self->xRayScene->Show();
  co_await Seconds(kBeforeGlass);
  self->magnyfyingGlass->Show();
  // Hidden last, with no step left to run, because the radar that starts this routine is on the
  // lens.
  self->xRay->Hide();
}

Routine Thief_Gameflow::StartFingerPrintMatch() {
  const Ref<Thief_Gameflow> self = *this;
  // Set before the first wait, so that TakeLook refuses from this moment on; it is never cleared.
  self->matching_ = true;
  co_await Seconds(kBeforeSwitch);
  self->searchPrintCam->Hide();
  self->microscobeCam->Show();
  co_await Seconds(kBeforeMatch);
  self->fingerPrintObjs->Hide();
  self->microscobeObjs->Show();
  tween::PunchScale(*self->microscobeObjs, Vec3(kMatchPunch), kMatchPunchSeconds, kMatchPunchVibrato);
}

bool Thief_Gameflow::TakeLook() {
  if (looking_ || matching_) return false;
  looking_ = true;
  return true;
}

void Thief_Gameflow::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{microscobeCam, "microscobeCam"},
                                   {searchPrintCam, "searchPrintCam"},
                                   {xRayCam, "xRayCam"},
                                   {xRayScene, "xRayScene"},
                                   {xRay, "xRay"},
                                   {microscobeObjs, "microscobeObjs"},
                                   {fingerPrintObjs, "fingerPrintObjs"},
                                   {magnyfyingGlass, "magnyfyingGlass"}}) {
    wiring.Need(link, name);
  }
}

}  // namespace vow
