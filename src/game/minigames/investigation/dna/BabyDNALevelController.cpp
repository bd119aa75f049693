/*
 * Runs the day as a chain of routines joined by the player's choices. Intro ends at the first
 * panel, either choice there leads through HisLastLines to OpenMinigame, and Opening ends by
 * enabling the scratch component. That component calls back through ScratchDone, which brings up
 * the second panel, where one of two verdicts finishes the level. Three one-time latches, for the
 * choice, the opening and the verdict, keep a repeated call from starting a stage twice.
 */
#include "game/minigames/investigation/dna/BabyDNALevelController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/investigation/dna/ScratchDNA.h"

namespace vow {

Routine BabyDNALevelController::Intro() {
  GameManager::instance->SpeedTimeButtonOpen();
  // Both skip panels are optional, so each use tests for null and CheckWiring does not ask for
  // them.
  if (skipUI) skipUI->Show();
  co_await Seconds(kBeforeWalk);
  co_await WalkIn(couple, manAnim, walkPose->Position(), kWalk, kStride, womanAnim);
  const Speaker man{manAnim, manSource};
  // Another line of his follows at once, hence KeepTalking here and the default on the last line
  // before the panel.
  co_await Say(man, manBubble, manClip1, kLineSeconds, Hold::KeepTalking);
  co_await Say(man, manBubble2, manClip2, kLineSeconds);
  narrativeUI1->Show();
}

// Shares `chose_` with GetWifeOpinion, so whichever is called first decides and the other then
// does nothing.
void BabyDNALevelController::BabyLikeYou() {
  if (!chose_.Take()) return;
  narrativeUI1->Hide();
  StartRoutine(HisLastLines());
}

void BabyDNALevelController::GetWifeOpinion() {
  if (!chose_.Take()) return;
  narrativeUI1->Hide();
  StartRoutine(WifeThenHim());
}

Routine BabyDNALevelController::WifeThenHim() {
  co_await Say({womanAnim, womanSource, "Talk1"}, womanBubble, womanClip1, kLineSeconds);
  // Awaited rather than started as a second routine, so his lines wait for hers and both choices
  // end in the same OpenMinigame call.
  co_await HisLastLines();
}

Routine BabyDNALevelController::HisLastLines() {
  const Speaker man{manAnim, manSource};
  co_await Say(man, manBubble3, manClip3, kLineSeconds, Hold::KeepTalking);
  co_await Say(man, manBubble4, manClip4, kLineSeconds);
  OpenMinigame();
}

// Public, so it can be called before the talk is over; the call at the end of HisLastLines then
// finds `opened_` taken and returns.
void BabyDNALevelController::OpenMinigame() {
  if (!opened_.Take()) return;
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(Opening());
}

Routine BabyDNALevelController::Opening() {
  if (skipUI) skipUI->Hide();
  co_await FadeSwap(kFade, kSwapAfter);
  weddingMap->Hide();
  minigameMap->Show();
  if (skipUI2) skipUI2->Show();
  coupleMinigameCam->Show();
  co_await Seconds(kOnCouple);
  coupleMinigameCam->Hide();
  minigameCam->Show();
  co_await Seconds(kOnNotebook);
  // Enabled last, 7 seconds after the maps are swapped (4 on the couple, 3 on the notebook), so
  // that no cell can be scratched off during the camera shots.
  scratch->SetEnabled(true);
}

// Has no latch of its own: ScratchDNA's `control` flag makes its call happen once. The report
// closes 2 seconds in, and the verdict panel follows at 2.5.
Routine BabyDNALevelController::StrachDoneEvent() {
  warningUI->Show();
  co_await Seconds(kWarning);
  defterAnim->SetTrigger("Close");
  warningUI->Hide();
  co_await Seconds(kAfterClose);
  narrativeUI->Show();
}

// The winning verdict. It shares `judged_` with BabyIsYours, so the first answer stands even if
// both buttons are pressed.
void BabyDNALevelController::BabyNotYours() {
  if (!judged_.Take()) return;
  narrativeUI->Hide();
  if (skipUI2) skipUI2->Hide();
  for (const Ref<Animator>& animator : {manAnimMinigame, womanAnimMinigame}) animator->SetTrigger("Angry");
  FinishWithVerdict(*this, true, kWinDelay);
}

void BabyDNALevelController::BabyIsYours() {
  if (!judged_.Take()) return;
  narrativeUI->Hide();
  if (skipUI2) skipUI2->Hide();
  for (const Ref<Animator>& animator : {manAnimMinigame, womanAnimMinigame}) animator->SetTrigger("Happy");
  FinishWithVerdict(*this, false, kFailDelay);
}

void BabyDNALevelController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{couple, "couple"},
                                    {walkPose, "walkPose"},
                                    {weddingMap, "weddingMap"},
                                    {minigameMap, "minigameMap"},
                                    {narrativeUI1, "narrativeUI1"},
                                    {minigameCam, "minigameCam"},
                                    {coupleMinigameCam, "coupleMinigameCam"},
                                    {warningUI, "warningUI"},
                                    {narrativeUI, "narrativeUI"}}) {
    wiring.Need(link, field);
  }
  wiring.Need(scratch, "scratch");
  wiring.Line(manBubble, manClip1, kLineSeconds, "manBubble");
  wiring.Line(manBubble2, manClip2, kLineSeconds, "manBubble2");
  wiring.Line(manBubble3, manClip3, kLineSeconds, "manBubble3");
  wiring.Line(manBubble4, manClip4, kLineSeconds, "manBubble4");
  wiring.Line(womanBubble, womanClip1, kLineSeconds, "womanBubble");
  for (const char* gesture : {"Walk", "Talk"}) wiring.Gesture(manAnim, gesture);
  // Her line names the gesture "Talk1", while his speaker names none, so the two animators are
  // checked for different talk gestures.
  for (const char* gesture : {"Walk", "Talk1"}) wiring.Gesture(womanAnim, gesture);
  wiring.Gesture(defterAnim, "Close");
  for (const char* gesture : {"Angry", "Happy"}) {
    wiring.Gesture(manAnimMinigame, gesture);
    wiring.Gesture(womanAnimMinigame, gesture);
  }
}

}  // namespace vow
