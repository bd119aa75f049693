/*
 * Stages the officer's visit, which ends with the hall open and the poster shown, and the wanted
 * man's own event. There each answer passes its routine to Choose: SuspiciousEvent leads to the
 * arrest panel, ArrestEvent goes on to the interrogation, and ApproveEvent fails the day.
 */
#include "game/ceremony/special/PolicePart.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine PolicePart::ManStartAndWalk() {
  // Paired with SpeedTimeEnd below. The stretch between them covers the walk, both lines and the
  // last second, and is closed before the hall opens.
  GameManager::instance->SpeedTimeButtonOpen();
  co_await WalkUp(1, 1);
  co_await Say({manAnim, source}, talkBubble, clip1, talk1Seconds, Hold::KeepTalking);
  co_await Say({manAnim, source}, talkBubble2, clip2, talk2Seconds);
  co_await Seconds(1);
  GameManager::instance->SpeedTimeEnd();
  co_await OpenHall();
  Poster->Show();
}

void CriminalEvent::Choose(Routine outcome) {
  StartRoutine(std::move(outcome));
  // Hides both panels, whichever was answered. A routine that shows one of them must wait first,
  // as SuspiciousEvent does with its line, or this could undo it.
  HideAll({arrestUI, suspiciousUI});
}

Routine CriminalEvent::StartEvent() {
  co_await Seconds(1);
  suspiciousUI->Show();
}

Routine CriminalEvent::SuspiciousEvent() {
  co_await Say({criminal, source}, bubbleSuspicious, bubbleClip, kAnswerSeconds);
  arrestUI->Show();
}

Routine CriminalEvent::ArrestEvent() {
  arrestTimeline->Show();
  co_await Seconds(2);
  hapticSource->Play();
  LogInfo("Haptic");
  co_await FadeSwap(2, 0.5f);
  weddingPart->Hide();
  ShowAll({InterregationPart, sorguCam});
}

Routine CriminalEvent::ApproveEvent() {
  criminal->SetTrigger("Evil");
  TalkSound(source, evilLauhgh);
  co_await Seconds(2.5f);
  // Written directly, since this couple's answer doesn't pass through the usual verdict.
  WeddingPart::instance->falseCount = 2;
  WeddingPart::instance->CurrentCouple().WalkTogether();
  GameManager::instance->Fail(1);
}

void CriminalEvent::CheckWiring(Wiring& wiring) const {
  wiring.Need(suspiciousUI, "suspiciousUI");
  wiring.Need(arrestUI, "arrestUI");
  wiring.Line(bubbleSuspicious, bubbleClip, kAnswerSeconds, "bubbleSuspicious");
  wiring.Gesture(criminal, "Talk");
}

}  // namespace vow
