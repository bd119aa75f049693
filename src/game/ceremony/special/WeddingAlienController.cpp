#include "game/ceremony/special/WeddingAlienController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Wiring.h"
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

void WeddingAlienController::CheckWiring(Wiring& wiring) const {
  wiring.Need(couple, "couple");
  wiring.Need(walkPose, "walkPose");
  wiring.Need(alienBubble, "alienBubble");
  wiring.Need(alienBubble2, "alienBubble2");
  wiring.Need(alienBubble3, "alienBubble3");
  wiring.Need(alienBubble4, "alienBubble4");
  wiring.Need(alienBubble5, "alienBubble5");
  wiring.Need(alienBubble6, "alienBubble6");
  wiring.Need(womanBubble, "womanBubble");
  wiring.Need(narrativeUI1, "narrativeUI1");
  wiring.Need(narrativeUI2, "narrativeUI2");
  wiring.Need(hypnoSource, "hypnoSource");
  wiring.Need(womanSource, "womanSource");
  wiring.Need(TalkerSource, "TalkerSource");
  wiring.Gesture(alienAnim, "Walk");
  wiring.Gesture(alienAnim, "Talk1");
  wiring.Gesture(alienAnim, "Talk2");
  wiring.Gesture(alienAnim, "AngryTalk");
  wiring.Gesture(alienAnim, "AngryTalk2");
  wiring.Gesture(alienAnim, "Hypno");
  wiring.Gesture(womanAnim, "Walk");
  wiring.Gesture(womanAnim, "Talk1");
}

}  // namespace vow
