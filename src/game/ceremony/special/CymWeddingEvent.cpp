/*
 * Plays the made man's wedding from start to end without input: the bride speaks, both react, and
 * the three-couple hall is told how the couple leaves. A single good or bad flag picks the line,
 * the reactions and the exit.
 */
#include "game/ceremony/special/CymWeddingEvent.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/JudgementController.h"
#include "game/minigames/craft/made_man/CreateYourMan.h"

namespace vow {

Routine CymWeddingEvent::Wedding() {
  // Read once before the first wait, so a later change to the character cannot mix the two
  // outcomes.
  const bool bad = saveChar && saveChar->IsBad();
  co_await Seconds(kTalkDelay);
  const Speaker bride{womanAnim, TalkerSource, "Talk1"};
  co_await Say(bride, bad ? badBuubble : goodBubble, bad ? badtalk : goodTalk, kTalkSeconds);
  if (bad) {
    manAnim->SetTrigger("Cry");
    manSource->Play();
  } else {
    manAnim->SetTrigger("Happy");
    womanAnim->SetTrigger("Happy");
  }
  co_await Seconds(kReactSeconds);
  // Each moves the hall's count on, and the hall calls the next couple once they are on their way.
  JudgementController& hall = *JudgementController::instance;
  // Reached after 0.5 + 4 + 4 = 8.5 seconds of waits. Just one exit may run, since each sends off
  // the hall's current couple.
  bad ? hall.WalkSeperate() : hall.WalkCoupletogether();
}

void CymWeddingEvent::CheckWiring(Wiring& wiring) const {
  wiring.Need(TalkerSource, "TalkerSource");
  wiring.Need(manSource, "manSource");
  wiring.Line(goodBubble, goodTalk, kTalkSeconds, "goodBubble");
  wiring.Line(badBuubble, badtalk, kTalkSeconds, "badBuubble");
  for (const char* gesture : {"Talk1", "Happy"}) wiring.Gesture(womanAnim, gesture);
  for (const char* gesture : {"Cry", "Happy"}) wiring.Gesture(manAnim, gesture);
}

}  // namespace vow
