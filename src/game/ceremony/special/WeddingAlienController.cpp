#include "game/ceremony/special/WeddingAlienController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "game/core/flow/LevelManager.h"

namespace vow {

Routine WeddingAlienController::Intro() {
  co_await Seconds(2);
  co_await WalkIn(couple, alienAnim, walkPose->Position(), 3, 2.5f, womanAnim);
  co_await Say({alienAnim, TalkerSource, "Talk1", true}, alienBubble, clip1, kAlien1Seconds);
  co_await Say({alienAnim, TalkerSource, "Talk2", true}, alienBubble2, clip2, kAlien2Seconds);
  narrativeUI1->Show();
}

Routine WeddingAlienController::Denial(Ref<Object> bubble, AudioClip clip) {
  narrativeUI1->Hide();
  co_await Say({alienAnim, TalkerSource, "AngryTalk", true}, bubble, clip, kDenialSeconds);
  narrativeUI2->Show();
}

Routine WeddingAlienController::AskTheBride() {
  narrativeUI2->Hide();
  co_await Say({womanAnim, womanSource, "Talk1", true}, womanBubble, womanClip, kWomanSeconds);
  co_await Say({alienAnim, TalkerSource, "AngryTalk2", true}, alienBubble5, clip5, kAlien5Seconds);
  GetObject().Get<HapticSource>().Play();
  co_await Hypnosis();
}

Routine WeddingAlienController::Refusal() {
  narrativeUI2->Hide();
  co_await Say({alienAnim, TalkerSource, "AngryTalk2", true}, alienBubble6, clip6, kAlien6Seconds);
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
