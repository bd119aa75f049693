#include "game/ceremony/special/PoorMan_CoupleEvent.h"

#include "game/core/flow/GameManager.h"

namespace vow {

Routine PoorMan_CoupleEvent::Opening() {
  co_await Seconds(2.5f);
  co_await TalkLine(talkBubble1, manAnim).For(talkTimer);
  option1->Show();
}

Routine PoorMan_CoupleEvent::Reply(bool humiliated) {
  option1->Hide();
  co_await Seconds(0.2f);
  if (humiliated) {
    co_await TalkLine(talkBubble3, manAnim).KeepTalking().For(3.5f);
    co_await TalkLine(talkBubble4, manAnim).For(3);
  } else {
    co_await TalkLine(talkBubble2, manAnim).For(3.5f);
  }
  co_await Seconds(0.5f);
  option2->Show();
}

Routine PoorMan_CoupleEvent::Accept() {
  option2->Hide();
  co_await Seconds(0.2f);
  co_await FadeSwap(3, 1);
  miniGame->Show();
}

Routine PoorMan_CoupleEvent::Reject() {
  option2->Hide();
  co_await Seconds(0.2f);
  GameManager::instance->Fail(0.5f);
}

}  // namespace vow
