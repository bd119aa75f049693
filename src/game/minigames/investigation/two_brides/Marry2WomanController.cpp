/*
 * Runs a branching dialogue in which routines play the spoken lines and then show a panel, and the
 * panel's handlers hide it and start the next routine. Either answer on the first panel leads to
 * the second. The second leads to the scan's UI or to a win by refusal. The two handlers of a
 * panel share one Once, so a panel is answered a single time.
 */
#include "game/minigames/investigation/two_brides/Marry2WomanController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine Marry2WomanController::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(2);
  co_await TrioWalkIn(*couple, walkPose->Position());
  co_await Say(Groom(), manBubble1, clip1, kManTalk1Seconds, Hold::KeepTalking);
  co_await Say(Groom(), manBubble2, clip2, kManTalk2Seconds);
  narrativeUI1->Show();
}

void Marry2WomanController::AskWomanForMarriage() {
  // Taken before the panel is hidden or a routine started, so a second press cannot set another
  // dialogue talking over the first.
  if (!firstAnswer_.Take()) return;
  narrativeUI1->Hide();
  StartRoutine(AskWomans());
}

void Marry2WomanController::SayThisIsIllegal() {
  if (!firstAnswer_.Take()) return;
  narrativeUI1->Hide();
  StartRoutine(SayIllegal());
}

void Marry2WomanController::SayOnlyChooseOne() {
  if (!secondAnswer_.Take()) return;
  narrativeUI2->Hide();
  StartRoutine(SayChooseOne());
}

void Marry2WomanController::RejectMarriage() {
  if (!secondAnswer_.Take()) return;
  narrativeUI2->Hide();
  StartRoutine(Reject());
}

Routine Marry2WomanController::AskWomans() {
  // Both brides speak through WomanSource, so the second line waits for the first to end.
  co_await Say({womanAnim, WomanSource, "Talk", true}, womanBubble, womanclip1, kWomanTalkSeconds);
  co_await Say({woman2Anim, WomanSource, "Talk", true}, woman2Bubble, womanclip2, kWoman2TalkSeconds);
  narrativeUI2->Show();
}

Routine Marry2WomanController::SayIllegal() {
  co_await Say(Groom(), manBubble3, clip3, kReplySeconds);
  narrativeUI2->Show();
}

Routine Marry2WomanController::SayChooseOne() {
  co_await Say(Groom(), manBubble4, clip4, kReplySeconds);
  // The panel is inherited from LoveScan; this class's own dialogue ends here.
  openMinigameUI->Show();
}

Routine Marry2WomanController::Reject() {
  // All three cry together, with one wait of 3 seconds for the group.
  for (const Ref<Animator>& crier : {manAnim, womanAnim, woman2Anim}) crier->SetTrigger("Cry");
  co_await Seconds(kCrySeconds);
  // None of these calls is awaited, so FinishMinigame is reached in the same step in which the
  // three set off.
  SetOff(*man, *manAnim, *rightTransform, 2, 1);
  SetOff(*woman, *womanAnim, *leftTransform, 3, 2);
  SetOff(*woman2, *woman2Anim, *leftTransform, 3, 2);
  // The speed-up is left as it is.
  FinishMinigame(*this, true, kRefusalWinDelay);
}

void Marry2WomanController::CheckWiring(Wiring& wiring) const {
  // This override replaces the base check, so without this call the links LoveScan needs would go
  // unchecked.
  LoveScan::CheckWiring(wiring);
  for (const auto& [link, name] : {std::pair{couple, "couple"},
                                   {walkPose, "walkPose"},
                                   {narrativeUI1, "narrativeUI1"},
                                   {narrativeUI2, "narrativeUI2"}}) {
    wiring.Need(link, name);
  }
  // These are the same duration constants that the dialogue passes to Say, so a changed constant
  // reaches both the line and its check.
  wiring.Line(manBubble1, clip1, kManTalk1Seconds, "manBubble1");
  wiring.Line(manBubble2, clip2, kManTalk2Seconds, "manBubble2");
  wiring.Line(manBubble3, clip3, kReplySeconds, "manBubble3");
  wiring.Line(manBubble4, clip4, kReplySeconds, "manBubble4");
  wiring.Line(womanBubble, womanclip1, kWomanTalkSeconds, "womanBubble");
  wiring.Line(woman2Bubble, womanclip2, kWoman2TalkSeconds, "woman2Bubble");
  wiring.Gesture(manAnim, "Talk");
  wiring.Gesture(womanAnim, "Talk");
  wiring.Gesture(woman2Anim, "Talk");
}

}  // namespace vow
