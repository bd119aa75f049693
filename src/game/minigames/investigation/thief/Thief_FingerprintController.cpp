/*
 * Plays out one try of a print card: the card jumps under the microscope, the head tilts, and
 * after kLooking a sign tells the result. A match fades over to the ending and finishes the
 * minigame; otherwise card and head go back. The colliders in fingerPrints are off meanwhile.
 */
#include "game/minigames/investigation/thief/Thief_FingerprintController.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"

namespace vow {

void Thief_FingerprintController::OnStart() {
  tutorialController = Find<Thief_TutorialController>(Search::IncludeHidden);
  startPos = GetObject().LocalPosition();
}

void Thief_FingerprintController::OnPress() {
  // The collider doubles as the lock: while one card is being looked at, a press on another is
  // dropped here.
  if (!GetObject().Get<Collider>().IsEnabled()) return;
  if (tutorialController && tutorialController->microscobeTut) tutorialController->microscobeTut->Hide();
  StartRoutine(SelectFingerPrint());
}

Routine Thief_FingerprintController::SelectFingerPrint() {
  Object& card = GetObject();
  if (source) source->Play();
  for (const Ref<Collider>& each : fingerPrints) each->SetEnabled(false);
  tween::LocalJump(card, target->LocalPosition(), kJumpPower, 1, kJumpSeconds);
  tween::LocalRotate(*microscobeHead, microscobeHead->LocalEuler() + Vec3(0, 0, kHeadTilt), kHeadSeconds);
  co_await Seconds(kLooking);
  if (isCorrect) {
    // The sign rests at scale 0 and a punch ends where it began, so it shows and vanishes without
    // a Hide.
    tween::PunchScale(*matchTXT, Vec3(kSignPunch), kSignSeconds, 0, 1);
    co_await Seconds(kBeforeFade);
    co_await FadeSwap(kFadeSeconds, kFadeCovered);
    cameras->Hide();
    timeLine->Show();
    FinishMinigame(*this, true, kWinDelay);  // It has no place in the minigame menu: always a day's win.
    LogInfo("Timeline");
    co_return;
  }
  tween::PunchScale(*notMatchTXT, Vec3(kSignPunch), kSignSeconds, 0, 1);
  tween::LocalJump(card, startPos, kJumpPower, 1, kJumpSeconds);
  // Undoes the tilt relative to the present angle: from 10 to 70 and back to 10. This holds
  // because the 1-second tilt ends within the 1.5 seconds of kLooking; a look shorter than the
  // tilt would leave the head off its rest.
  tween::LocalRotate(*microscobeHead, microscobeHead->LocalEuler() - Vec3(0, 0, kHeadTilt), kHeadSeconds);
  co_await Seconds(kBack);
  for (const Ref<Collider>& each : fingerPrints) each->SetEnabled(true);
}

void Thief_FingerprintController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, name] : {std::pair{target, "target"},
                                   {microscobeHead, "microscobeHead"},
                                   {matchTXT, "matchTXT"},
                                   {notMatchTXT, "notMatchTXT"},
                                   {timeLine, "timeLine"},
                                   {cameras, "cameras"}}) {
    wiring.Need(link, name);
  }
  // The jumps use local positions, which agree only under one parent.
  if (target) wiring.Holds(target->Parent() == GetObject().Parent(), "the place under the microscope beside the card");
  if (matchTXT && notMatchTXT) {
    wiring.Holds(matchTXT->LocalScale() == Vec3(0) && notMatchTXT->LocalScale() == Vec3(0), "the signs at rest unseen");
  }
}

}  // namespace vow
