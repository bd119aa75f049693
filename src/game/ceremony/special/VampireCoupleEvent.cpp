#include "game/ceremony/special/VampireCoupleEvent.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ceremony/WeddingPart.h"

namespace vow {

Routine VampireCoupleEvent::SheSays(Ref<Object> bubble, AudioClip clip, float seconds) const {
  return TalkLine(bubble, womanAnim).Voice(womanSource, std::move(clip)).For(seconds);
}

Routine VampireCoupleEvent::HeSays(Ref<Object> bubble, AudioClip clip, float seconds) const {
  return TalkLine(bubble, manAnim).Voice(manSource, std::move(clip)).For(seconds);
}

Routine VampireCoupleEvent::StartEvent() {
  co_await Seconds(2);
  co_await SheSays(womanBubble1, womanSound1, 3.75f);
  co_await HeSays(manBubble1, manSound1, 2.5f);
  talkUI1->Show();
}

Routine VampireCoupleEvent::NoBloodEvent() {
  co_await HeSays(manBubble2, manSound2, 3);
  talkUI2->Show();
}

Routine VampireCoupleEvent::YouCanTryEvent() {
  co_await SheSays(womanBubble2, womanSound2, 3);
  co_await HeSays(manBubble3, manSound3, 2);
  talkUI2->Show();
}

Routine VampireCoupleEvent::HowOldAreYouEvent() {
  co_await SheSays(womanBubble3, womanSound3, 4);
  WeddingPart::instance->Judgement(1);
}

Routine VampireCoupleEvent::YouBothAreFreakEvent() {
  co_await HeSays(manBubble4, manSound4, 4);
  WeddingPart::instance->Judgement(1);
}

}  // namespace vow
