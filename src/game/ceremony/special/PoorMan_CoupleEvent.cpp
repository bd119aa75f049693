/*
 * Plays the poor man's opening and two rounds of choice. Both answers to the first panel go
 * through Reply and end at the second, where Accept fades to the card scratch and Reject fails the
 * day.
 */
#include "game/ceremony/special/PoorMan_CoupleEvent.h"

#include "engine/scene/Wiring.h"
#include "game/core/flow/GameManager.h"

namespace vow {

Routine PoorMan_CoupleEvent::Opening() {
  co_await Seconds(2.5f);
  co_await Say({manAnim}, talkBubble1, {}, talkTimer);
  option1->Show();
}

Routine PoorMan_CoupleEvent::Reply(bool humiliated) {
  option1->Hide();
  co_await Seconds(0.2f);
  if (humiliated) {
    // KeepTalking bridges his two lines, 3.5 and 3 seconds long; the last goes without it.
    co_await Say({manAnim}, talkBubble3, {}, kTalk3Seconds, Hold::KeepTalking);
    co_await Say({manAnim}, talkBubble4, {}, kTalk4Seconds);
  } else {
    co_await Say({manAnim}, talkBubble2, {}, kTalk2Seconds);
  }
  co_await Seconds(0.5f);
  option2->Show();
}

Routine PoorMan_CoupleEvent::Accept() {
  option2->Hide();
  co_await Seconds(0.2f);
  co_await FadeSwap(3, 1);
  // Showing the object is what sets its PoorMan going, so it waits for the fade.
  miniGame->Show();
}

Routine PoorMan_CoupleEvent::Reject() {
  option2->Hide();
  co_await Seconds(0.2f);
  GameManager::instance->Fail(0.5f);
}

void PoorMan_CoupleEvent::CheckWiring(Wiring& wiring) const {
  wiring.Need(talkBubble1, "talkBubble1");
  wiring.Need(talkBubble2, "talkBubble2");
  wiring.Need(talkBubble3, "talkBubble3");
  wiring.Need(talkBubble4, "talkBubble4");
  wiring.Gesture(manAnim, "Talk");
}

}  // namespace vow
