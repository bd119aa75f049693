/*
 * Plays the vampires' small talk in two rounds and then hands them to the hall. StartEvent ends at
 * talkUI1, either answer there leads to talkUI2, and either answer to that ends in Judgement. The
 * routines hide no panel, so a new answer must see to that itself.
 */
#include "game/ceremony/special/VampireCoupleEvent.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Wiring.h"
#include "game/ceremony/WeddingPart.h"

namespace vow {

Routine VampireCoupleEvent::StartEvent() {
  co_await Seconds(2);
  // Each speaker has an animator and a source of their own, and each line is awaited, so the two
  // don't talk over each other.
  co_await Say({womanAnim, womanSource}, womanBubble1, womanSound1, kWoman1Seconds);
  co_await Say({manAnim, manSource}, manBubble1, manSound1, kMan1Seconds);
  talkUI1->Show();
}

Routine VampireCoupleEvent::NoBloodEvent() {
  co_await Say({manAnim, manSource}, manBubble2, manSound2, kMan2Seconds);
  talkUI2->Show();
}

Routine VampireCoupleEvent::YouCanTryEvent() {
  // The longer way to talkUI2: 3 + 2 = 5 seconds of lines, against 3 in NoBloodEvent.
  co_await Say({womanAnim, womanSource}, womanBubble2, womanSound2, kWoman2Seconds);
  co_await Say({manAnim, manSource}, manBubble3, manSound3, kMan3Seconds);
  talkUI2->Show();
}

Routine VampireCoupleEvent::HowOldAreYouEvent() {
  co_await Say({womanAnim, womanSource}, womanBubble3, womanSound3, kWoman3Seconds);
  // Follows the awaited line, so the hall takes over only when her 4 seconds are up.
  WeddingPart::instance->Judgement(1);
}

Routine VampireCoupleEvent::YouBothAreFreakEvent() {
  co_await Say({manAnim, manSource}, manBubble4, manSound4, kMan4Seconds);
  // The same argument as in HowOldAreYouEvent, so the last answer changes who speaks but not the
  // verdict asked for.
  WeddingPart::instance->Judgement(1);
}

void VampireCoupleEvent::CheckWiring(Wiring& wiring) const {
  wiring.Need(talkUI1, "talkUI1");
  wiring.Need(talkUI2, "talkUI2");
  // Uses the constants that time the lines above; a new line needs its entry here too.
  wiring.Line(manBubble1, manSound1, kMan1Seconds, "manBubble1");
  wiring.Line(manBubble2, manSound2, kMan2Seconds, "manBubble2");
  wiring.Line(manBubble3, manSound3, kMan3Seconds, "manBubble3");
  wiring.Line(manBubble4, manSound4, kMan4Seconds, "manBubble4");
  wiring.Line(womanBubble1, womanSound1, kWoman1Seconds, "womanBubble1");
  wiring.Line(womanBubble2, womanSound2, kWoman2Seconds, "womanBubble2");
  wiring.Line(womanBubble3, womanSound3, kWoman3Seconds, "womanBubble3");
  wiring.Need(womanSource, "womanSource");
  wiring.Need(manSource, "manSource");
  wiring.Gesture(womanAnim, "Talk");
  wiring.Gesture(manAnim, "Talk");
}

}  // namespace vow
