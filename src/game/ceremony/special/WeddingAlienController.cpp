#include "game/ceremony/special/WeddingAlienController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "game/core/flow/LevelManager.h"

namespace vow {

Routine WeddingAlienController::AlienSays(Ref<Object> bubble, AudioClip clip, const char* gesture, float seconds) {
  TalkSound(clip);
  co_await TalkLine(bubble, alienAnim, gesture).For(seconds);
}

Routine WeddingAlienController::Intro() {
  co_await Seconds(2);
  co_await WalkIn(couple, alienAnim, walkPose->Position(), 3, 2.5f, womanAnim);
  co_await AlienSays(alienBubble, clip1, "Talk1", 4);
  co_await AlienSays(alienBubble2, clip2, "Talk2", 4);
  narrativeUI1->Show();
}

Routine WeddingAlienController::Denial(Ref<Object> bubble, AudioClip clip) {
  narrativeUI1->Hide();
  co_await AlienSays(bubble, clip, "AngryTalk", 4);
  narrativeUI2->Show();
}

Routine WeddingAlienController::AskTheBride() {
  narrativeUI2->Hide();
  WomanSound(womanClip);
  co_await TalkLine(womanBubble, womanAnim, "Talk1").For(4);
  co_await AlienSays(alienBubble5, clip5, "AngryTalk2", 3.5f);
  GetObject().Get<HapticSource>().Play();
  co_await Hypnosis();
}

Routine WeddingAlienController::Refusal() {
  narrativeUI2->Hide();
  co_await AlienSays(alienBubble6, clip6, "AngryTalk2", 3.5f);
  co_await Hypnosis();
}

Routine WeddingAlienController::Hypnosis() {
  alienAnim->SetTrigger("Hypno");
  hypnoSource->Play();
  co_await Seconds(3);
  co_await FadeSwap(3, 1);
  LevelManager::instance->NextLevel();
}

}  // namespace vow
