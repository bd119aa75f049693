/*
 * Runs the bride's request as timed routines. Opening speaks two lines and shows the first
 * options, a first refusal brings a third line and the second options, and the scene then turns to
 * the potion or to tears. Those two endings share answered_, so whichever is taken first shuts out
 * the other.
 */
#include "game/ceremony/special/MagicWedding_CoupleEvent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/Staging.h"

namespace vow {

Routine MagicWedding_CoupleEvent::Opening() {
  co_await Seconds(kOpeningSeconds);
  const Speaker bride{womanAnim};
  // KeepTalking carries her gesture over to the next line, which goes without it and so ends the
  // talk.
  co_await Say(bride, womanTalk1, {}, talkTimer, Hold::KeepTalking);
  co_await Say(bride, womanTalk2, {}, talkTimer);
  co_await Seconds(kPauseSeconds);
  options1->Show();
}

Routine MagicWedding_CoupleEvent::AcceptRoutine() {
  options1->Hide();
  // A yes may come from either panel, so both are hidden.
  options2->Hide();
  co_await Seconds(kAnswerSeconds);
  co_await FadeSwap(2, 1);
  weddingPart->Hide();
  miniGame->Show();
}

// Leaves answered_ untaken, because a first refusal settles nothing: a later yes or second no must
// still get through.
Routine MagicWedding_CoupleEvent::Reject1Routine() {
  options1->Hide();
  co_await Seconds(kAnswerSeconds);
  co_await Say({womanAnim}, womanTalk3, {}, talkTimer);
  co_await Seconds(kPauseSeconds);
  options2->Show();
}

Routine MagicWedding_CoupleEvent::Reject2Routine() {
  options2->Hide();
  co_await Seconds(kAnswerSeconds);
  // Nothing in this class clears these, so both are still set to cry when the skip is offered.
  womanAnim->SetBool("Cry", true);
  manAnim->SetBool("Cry", true);
  crySounds->Show();
  co_await Seconds(kAnswerSeconds);
  skipMinigame->Show();
}

void MagicWedding_CoupleEvent::CheckWiring(Wiring& wiring) const {
  // The first entry names std::pair so that the element type can be deduced; the plain braces
  // after it convert to that type and can't stand without it.
  for (const auto& [link, name] : {std::pair{womanTalk1, "womanTalk1"},
                                   {womanTalk2, "womanTalk2"},
                                   {womanTalk3, "womanTalk3"},
                                   {options1, "options1"},
                                   {options2, "options2"},
                                   {miniGame, "miniGame"},
                                   {weddingPart, "weddingPart"},
                                   {crySounds, "crySounds"},
                                   {skipMinigame, "skipMinigame"}}) {
    wiring.Need(link, name);
  }
  for (const char* gesture : {"Talk", "Cry"}) wiring.Gesture(womanAnim, gesture);
  wiring.Gesture(manAnim, "Cry");
  // Hiding the hall must leave the potion running.
  wiring.Holds(!miniGame || !weddingPart || !miniGame->IsUnder(*weddingPart), "the potion beside the hall");
  // Also catches a timer that was never set, as its default is 0.
  wiring.Holds(talkTimer > 0, "a time for her lines");
}

}  // namespace vow
