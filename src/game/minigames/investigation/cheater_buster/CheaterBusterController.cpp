/*
 * Runs a sneak where holding the pointer moves the heroine and turns a needle one way, and letting
 * go stops her and turns it back. While gameStart is set, OnUpdate applies the input, turns the
 * needle, tests it for failure and then tests for arrival. Both endings clear gameStart, which
 * stops that loop. Arrival leads through FinishRoutine to the photo button, and PhotoPress then
 * wins through Photo.
 */
#include "game/minigames/investigation/cheater_buster/CheaterBusterController.h"

#include "engine/animation/Animator.h"
#include "engine/camera/PathFollower.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

void CheaterBusterController::OnStart() {
  hapticSource = GetObject().Get<HapticSource>();
  StartRoutine(SneakStart());
}

Routine CheaterBusterController::SneakStart() {
  co_await Seconds(kSeeSeconds);
  seeCam->Hide();
  followCam->Show();
  co_await Seconds(kFollowSeconds);
  // Set after 2 + 2 seconds of camera views; until then OnUpdate returns at once, so an early
  // press does nothing.
  gameStart = true;
  tutorial->Show();
  limitPanel->Show();
}

// For a turn about z alone this is the sine of half the angle, not degrees: -0.6 is about -74
// degrees and 0.6 about 74. Limits compared with it must be in the same measure, while the turning
// rates are in degrees a second.
float CheaterBusterController::Needle() const { return rotatePoint->Rotation().z; }

void CheaterBusterController::OnUpdate() {
  if (!gameStart || LevelIsOver()) return;
  Walk();
  Release();
  RotateThePointZero();
  FailCalculate();
  // Seen on the very frame she arrives, she was seen: the end is only for a sneak still going.
  if (gameStart) FinishPath();
}

void CheaterBusterController::Walk() {
  if (!LevelPointer().held) return;
  pathFollower->speed = kWalkSpeed;
  charAnim->SetBool("Walk", true);
  release = false;
  tutorial->Hide();
  RotateThePoint();
}

void CheaterBusterController::RotateThePoint() {
  // The stop at -0.65 lies past the -0.6 where FailCalculate ends the sneak, so it does not keep
  // the needle from getting there. At 35 degrees a second, holding from 0 takes about 2.1 seconds
  // to be seen.
  if (Needle() > kWalkTurnsAbove) rotatePoint->Rotate({0, 0, kDangerRate * Time().delta});
}

void CheaterBusterController::Release() {
  if (!LevelPointer().up) return;
  pathFollower->speed = 0;
  charAnim->SetBool("Walk", false);
  release = true;
}

void CheaterBusterController::RotateThePointZero() {
  // release starts false, so the needle rests where it was placed until the first walk has ended.
  // Afterwards it climbs past 0 up to about 0.6, which gives a patient player a longer next walk.
  if (release && Needle() < kCalmTurnsBelow) rotatePoint->Rotate({0, 0, kCalmRate * Time().delta});
}

void CheaterBusterController::Warn(bool warned) {
  // Only on crossing: the warning pops and the buzz starts once, not every frame.
  if (warned == std::exchange(warned_, warned)) return;
  becarefulUI->SetActive(warned);
  warned ? hapticSource->Play() : hapticSource->Stop();
}

void CheaterBusterController::FailCalculate() {
  const float needle = Needle();
  // The two tests overlap, and the later one holds where both pass.
  bool warned = warned_;
  // At -0.2 this line clears the warning and the next sets it again, so it is on. At 0 or above
  // only this one passes, and it goes off.
  if (needle > kWarningOffAbove) warned = false;
  if (needle < kWarningOnBelow) warned = true;
  Warn(warned);
  if (needle >= kSeenBelow) return;
  limitPanel->Hide();
  // Ends the per-frame work, and also tells OnUpdate to skip FinishPath in this same frame.
  gameStart = false;
  // She freezes where she is seen.
  pathFollower->speed = 0;
  charAnim->SetBool("Walk", false);
  // A needle this low has just switched the warning on above. With OnUpdate now idle nothing later
  // would stop the buzz, so it is stopped here.
  Warn(false);
  followCam->Hide();
  seeCam->Show();
  femaleAnim->SetBool("Fail", true);
  boyAnim->SetBool("Fail", true);
  FinishMinigame(*this, false, 3);
}

void CheaterBusterController::FinishPath() {
  // Straight-line distance between the two poses, not distance along the path; exactly 0.4 counts
  // as arrived.
  if (glm::distance(mainCharPose->Position(), finishPose->Position()) > kFinishDistance) return;
  gameStart = false;
  pathFollower->speed = 0;
  StartRoutine(FinishRoutine());
}

Routine CheaterBusterController::FinishRoutine() {
  // She may arrive with the needle below 0 and the warning still on, and FailCalculate no longer
  // runs to clear it.
  Warn(false);
  charAnim->SetBool("Walk", false);
  limitPanel->Hide();
  followCam->Hide();
  bustedCam->Show();
  co_await Seconds(kBustedSeconds);
  photoCam->Show();
  co_await Seconds(kPhotoSeconds);
  cameraUI->Show();
}

void CheaterBusterController::PhotoPress() {
  // A second press during the flash would otherwise start another Photo and finish the minigame
  // twice.
  if (!photographed_.Take()) return;
  StartRoutine(Photo());
}

Routine CheaterBusterController::Photo() {
  photoEffect->Show();
  cameraUI->Hide();
  co_await Seconds(kFlashSeconds);
  photoEffect->Hide();
  femaleAnim->SetBool("Fail", true);
  boyAnim->SetBool("Fail", true);
  FinishMinigame(*this, true, 2);
}

void CheaterBusterController::Finish() {
  Warn(false);
  FinishMinigame(*this, true, 1);
}

void CheaterBusterController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{rotatePoint, "rotatePoint"},
                                   {mainCharPose, "mainCharPose"},
                                   {finishPose, "finishPose"},
                                   {seeCam, "seeCam"},
                                   {followCam, "followCam"},
                                   {bustedCam, "bustedCam"},
                                   {photoCam, "photoCam"},
                                   {limitPanel, "limitPanel"},
                                   {tutorial, "tutorial"},
                                   {becarefulUI, "becarefulUI"},
                                   {cameraUI, "cameraUI"},
                                   {photoEffect, "photoEffect"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(pathFollower, "pathFollower");
  wiring.Gesture(charAnim, "Walk");
  wiring.Gesture(femaleAnim, "Fail");
  wiring.Gesture(boyAnim, "Fail");
}

}  // namespace vow
