/*
 * Turns a horizontal drag into a verdict on one guest. While enabled it measures the pointer
 * against the place of the press; past the threshold the view leans, the arrows are tinted and
 * DoneDelay passes the verdict to the guest, then restores the view and hides the object. With
 * `isGlitzara` set the drag is skipped, and disabling the component shows the indicator.
 */
#include "game/minigames/investigation/guest_list/GuestLevel_Slide.h"

#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"

namespace vow {
namespace {

constexpr Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

}  // namespace

void GuestLevel_Slide::OnStart() {
  camStartRot = cam->LocalEuler();
  indicator->Hide();
}

void GuestLevel_Slide::OnUpdate() {
  if (!isGlitzara) CalculateMouseMovement();
}

void GuestLevel_Slide::OnDisable() {
  if (isGlitzara) indicator->Show();
}

// Keeps the pitch and roll the camera has now and changes the yaw alone.
void GuestLevel_Slide::TurnTo(float yaw) const {
  const Vec3 now = cam->LocalEuler();
  tween::LocalRotate(*cam, {now.x, yaw, now.z}, kTurnSeconds);
}

void GuestLevel_Slide::CalculateMouseMovement() {
  // A press over a button is the button's, and a verdict from anything else leaves nothing to swipe.
  if (guestController->Judged()) {
    SetEnabled(false);
    return;
  }
  const PointerState pointer = LevelPointer();
  if (pointer.down) {
    if (tut) tut->Hide();
    lastMousePosition = pointer.position;
    isDraggingUp = false;
    return;
  }
  if (!pointer.held) return;
  const float dx = pointer.position.x - lastMousePosition.x;
  // The distance is from the press point, not from the last frame: a press at x 300 held at 301
  // stays undecided, while 302 leans right and 298 left. Vertical movement is ignored.
  if (dx > kThreshold || dx < -kThreshold) {
    isDraggingUp = dx > 0;
    TurnTo(camStartRot.y + (isDraggingUp ? kLean : -kLean));
    tween::Tint(*left, isDraggingUp ? kWhite : kRed, kTintSeconds);
    tween::Tint(*right, isDraggingUp ? kGreen : kWhite, kTintSeconds);
    tween::PunchScale((isDraggingUp ? right : left)->GetObject(), Vec3(0.25f), kPunchSeconds, 0, 1);
    if (!isDone) StartRoutine(DoneDelay(isDraggingUp));
  } else {
    TurnTo(camStartRot.y);
  }
}

Routine GuestLevel_Slide::DoneDelay(bool isR) {
  // Set before the first wait, with the component disabled too, so that a further frame of the
  // same drag cannot start a second verdict.
  isDone = true;
  SetEnabled(false);
  apply->SetEnabled(false);
  reject->SetEnabled(false);
  if (isR) {
    guestController->RightBTN();
  } else {
    guestController->LeftBTN();
  }
  co_await Seconds(kLeanHeld);
  TurnTo(camStartRot.y);
  co_await Seconds(kBackHeld);
  tween::Tint(*left, kWhite, kTintSeconds);
  tween::Tint(*right, kWhite, kTintSeconds);
  co_await Seconds(kArrowsHeld);
  GetObject().Hide();
}

void GuestLevel_Slide::Lean(float degrees) {
  const Vec3 now = cam->LocalEuler();
  // The link is tested because the slide may be gone when the camera's tween ends.
  tween::LocalRotate(*cam, {now.x, camStartRot.y + degrees, now.z}, kTurnSeconds).OnComplete(*cam, [link = Ref(*this)] {
    if (link) link->TurnTo(link->camStartRot.y);
  });
}

void GuestLevel_Slide::CheckWiring(Wiring& wiring) const {
  wiring.Need(guestController, "guestController");
  wiring.Need(cam, "cam");
  wiring.Need(indicator, "indicator");
  if (isGlitzara) return;
  wiring.Need(apply, "apply");
  wiring.Need(reject, "reject");
  wiring.Need(left, "left");
  wiring.Need(right, "right");
}

}  // namespace vow
