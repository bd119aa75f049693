/*
 * Runs the shave from the arrival view to the return of the walk. OnStart() saves the camera's
 * rates and the full list of pieces, OnStartGame() changes to the close-up, and
 * ControlShaveMachine() brings out the shaver. OnUpdate() then waits for `beards`, which the
 * cutter shortens piece by piece, to run low. Skip() and OnUpdate() share `checkBeard_`, so
 * whichever comes first is the one that ends the shave.
 */
#include "game/runner/groom_shave/GroomShave_GameFlow.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/runner/HandBack.h"

namespace vow {

// A speed of 0 stops the drag rate and leaves maxSpeed as it was. A positive speed brings back the
// rate that OnStart() saved, so it has an effect only after OnStart().
void GroomShave_GameFlow::SetOrbitSpeed(float speed) {
  // The camera's own top speed of 0 has no limit, where here it holds the camera still. It keeps following him.
  beardCamCine->degreesPerUnit = speed > 0 ? dragRate_ : 0;
  if (speed > 0) beardCamCine->maxSpeed = speed;
}

// Compares identity against the copy made at the start, so a piece still counts after the cutter
// has taken it out of `beards`.
bool GroomShave_GameFlow::IsBeardPiece(const Object& object) const {
  return std::ranges::any_of(pieces_, [&](const Ref<Object>& piece) { return piece.Get() == &object; });
}

void GroomShave_GameFlow::Skip() {
  if (checkBeard_) return;
  checkBeard_ = true;
  // With the list empty the cutter finds nothing to cut while the walk is handed back. OnUpdate()
  // does not take the empty list for a finished shave, because checkBeard_ is already set.
  beards.clear();
  StartRoutine(
      HandBackToWalk(*this, GetObject().FindInParents<MinigameEndCheck>()->GetObject(), HandBackOrder::HideThenResume));
}

void GroomShave_GameFlow::CheckWiring(Wiring& wiring) const {
  wiring.Need(startCam, "startCam");
  wiring.Need(beardCam, "beardCam");
  wiring.Need(endCam, "endCam");
  wiring.Need(thanksCam, "thanksCam");
  wiring.Need(beardCamCine, "beardCamCine");
  wiring.Need(shaveMachine, "shaveMachine");
  wiring.Need(skipBTN, "skipBTN");
  wiring.Need(shaveBeardTXT, "shaveBeardTXT");
  wiring.Need(thanksTXT, "thanksTXT");
  wiring.Need(perfectTXT, "perfectTXT");
  wiring.Need(beardTutorial, "beardTutorial");
  wiring.Need(camTutorial, "camTutorial");
  wiring.Gesture(playerAnim, "Happy");
  wiring.Holds(GetObject().FindInParents<MinigameEndCheck>() != nullptr, "the shave is inside a minigame's root");
}

void GroomShave_GameFlow::OnStart() {
  camStartRotateSpeed = beardCamCine->maxSpeed;
  // The rate must be read before ControlShaveMachine() first calls SetOrbitSpeed(0). Read
  // afterwards it would be 0, and the close-up could not be turned again.
  dragRate_ = beardCamCine->degreesPerUnit;
  pieces_ = beards;
  Invoke(&GroomShave_GameFlow::OnStartGame, kArrivalSeconds);
  skipBTN->SetActive(!IsDirectPlay());  // In direct play the way out is the shave's end.
}

void GroomShave_GameFlow::OnStartGame() {
  startCam->Hide();
  beardCam->Show();
  shaveBeardTXT->Show();
  // The shaver comes out 3 s after the start: 1 s of arrival view and 2 s hidden in the close-up.
  StartRoutine(ControlShaveMachine(true, kShaverHiddenSeconds));
}

Routine GroomShave_GameFlow::ControlShaveMachine(bool canOpen, float time) {
  shaveMachine->Hide();
  SetOrbitSpeed(0);
  co_await Seconds(time);
  if (!canOpen) co_return;
  shaveMachine->Show();
  if (!isBeardTutPlayed_) {
    beardTutorial->Show();
    isBeardTutPlayed_ = true;
  }
  tween::Scale(*perfectTXT, 0, kPraiseShrinkSeconds).OnComplete([text = perfectTXT] { text->Hide(); });
  SetOrbitSpeed(camStartRotateSpeed);
}

void GroomShave_GameFlow::OnUpdate() {
  // With 40 pieces the end begins at the 30th cut. A list of 10 or fewer would end the shave on
  // the first update.
  if (checkBeard_ || int(beards.size()) > kPiecesLeft) return;
  checkBeard_ = true;
  HideAll(realBeards);
  StartRoutine(CloseBeard());
}

Routine GroomShave_GameFlow::CloseBeard() {
  skipBTN->Hide();
  shaveBeardTXT->Hide();
  beardCam->Hide();
  endCam->Show();
  shaveMachine->Hide();
  SetOrbitSpeed(0);
  thanksCam->Show();
  co_await Seconds(kThanksSeconds);
  playerAnim->SetTrigger("Happy");
  thanksTXT->Show();
  co_await Seconds(kHandBackSeconds);
  co_await HandBackToWalk(*this, GetObject().FindInParents<MinigameEndCheck>()->GetObject(),
                          HandBackOrder::HideThenResume);
}

}  // namespace vow
