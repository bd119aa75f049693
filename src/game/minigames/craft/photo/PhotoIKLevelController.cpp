/*
 * Plays the opening as one coroutine, in which each step waits for the one before, and ends by
 * swapping the maps.
 */
#include "game/minigames/craft/photo/PhotoIKLevelController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"

namespace vow {

Routine PhotoIKLevelController::Intro() {
  co_await Seconds(2);
  co_await WalkIn(couple, manAnim, walkPose->Position(), 3, 2.5f, womanAnim);
  const Speaker groom{manAnim, manSource, "Talk1"};
  co_await Say(groom, alienBubble, clip1, kTalk1Seconds);
  co_await Say({manAnim, manSource, "Talk2"}, alienBubble2, clip2, kTalk2Seconds);
  co_await Seconds(1.5f);
  co_await FadeSwap(3, 1);
  // The swap waits for `FadeSwap` to hand back control. Moved above it, the studio would replace
  // the hall before the fade.
  weddingMap->Hide();
  minigameMap->Show();
}

void PhotoIKLevelController::CheckWiring(Wiring& wiring) const {
  wiring.Need(couple, "couple");
  wiring.Need(walkPose, "walkPose");
  wiring.Need(manSource, "manSource");
  wiring.Need(weddingMap, "weddingMap");
  wiring.Need(minigameMap, "minigameMap");
  // The same constants time the lines in `Intro`, so the check and the scene can't drift apart.
  wiring.Line(alienBubble, clip1, kTalk1Seconds, "alienBubble");
  wiring.Line(alienBubble2, clip2, kTalk2Seconds, "alienBubble2");
  for (const char* gesture : {"Walk", "Talk1", "Talk2"}) wiring.Gesture(manAnim, gesture);
  wiring.Gesture(womanAnim, "Walk");
}

}  // namespace vow
