/*
 * Plays the alien's wedding as a chain of routines joined by two choice panels. The intro ends by
 * opening the first panel, whose answers both run a denial that opens the second. The answers
 * there take separate routines, which meet again in the hypnosis and the move to the next level.
 */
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

// Serves both answers of the first panel, which differ only in bubble and clip. These are taken by
// value because the routine outlives the call that starts it.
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

// Leaves through LevelManager and not through GameManager's Win or Fail, so no result panel opens.
// NextLevel adds its own wait of one second before it loads.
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
  wiring.Line(alienBubble, clip1, kAlien1Seconds, "alienBubble");
  wiring.Line(alienBubble2, clip2, kAlien2Seconds, "alienBubble2");
  wiring.Line(alienBubble3, clip3, kDenialSeconds, "alienBubble3");
  wiring.Line(alienBubble4, clip4, kDenialSeconds, "alienBubble4");
  wiring.Line(alienBubble5, clip5, kAlien5Seconds, "alienBubble5");
  wiring.Line(alienBubble6, clip6, kAlien6Seconds, "alienBubble6");
  wiring.Line(womanBubble, womanClip, kWomanSeconds, "womanBubble");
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
